// The Control Room as the owner sees it, at the widths people use: the dashboard with its
// tooltips, each panel of the sidebar's navigation and each page of the shell, each checked by
// the layout checker (see layout-walk.ts). Screenshots: <build>/page-e2e-shots/layout-<width>-<screen>.png.
import { join } from "node:path";
import { describe, it } from "vitest";
import { NAV_GROUPS } from "../app/nav-groups";
import { layoutWalkForFile, WALK_TIMEOUT, WIDTHS } from "./layout-walk";
import { SHELL_PATHS } from "./shell-paths";

const walk = layoutWalkForFile();

// The panels and the pages are walks of their own, so that no one test holds every view's checks.
describe.concurrent.each(WIDTHS)("layout at %i px", (width, height) => {
  it(
    "the dashboard and every panel of its navigation",
    async ({ expect }) => {
      const { page, visit, report } = await walk.open(width, height, "project");
      await page.goto(`${walk.url}/`);
      await page.getByTestId("control-room-dashboard").waitFor();
      await page.getByText("Cy Vance needs your approval.").waitFor();
      await visit("home", { tooltips: true });
      await page.getByTestId("org-health").hover();
      await page.getByRole("tooltip").waitFor();
      await page.screenshot({ path: join(walk.shots, `layout-${width}-home-tooltip.png`) });
      const navigation = page.getByRole("navigation", { name: "Control Room" });
      for (const item of NAV_GROUPS.flatMap((group) => group.items)) {
        const drawer = page.getByRole("button", { name: "Open navigation" });
        if (await drawer.isVisible()) await drawer.click();
        await navigation
          .getByRole("button", { name: new RegExp(`^${item.label}`) })
          .first()
          .click();
        await page.getByTestId("control-room-dashboard").waitFor();
        await visit(`panel-${item.kind}`);
      }
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "every page of the shell",
    async ({ expect }) => {
      const { page, visit, report } = await walk.open(width, height, "project");
      for (const [path, heading] of SHELL_PATHS) {
        await page.goto(`${walk.url}${path}`);
        await page.getByRole("heading", { level: 1, name: heading }).waitFor();
        await visit(
          `page-${decodeURIComponent(path)
            .replace(/[^a-z0-9]+/gi, "-")
            .replace(/^-|-$/g, "")
            .toLowerCase()}`,
        );
      }
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );
});
