// The wizard as a new owner sees it, at the widths people use: every screen of both tracks and
// of the guided example to a failed launch, each checked by the layout checker and the wizard's
// own promises (see layout-walk.ts). Screenshots: <build>/page-e2e-shots/layout-<width>-<screen>.png.
import { describe, it } from "vitest";
import { inMain, layoutWalkForFile, WALK_TIMEOUT, WIDTHS } from "./layout-walk";

const walk = layoutWalkForFile();

describe.concurrent.each(WIDTHS)("layout at %i px", (width, height) => {
  it(
    "wizard, standard track",
    async ({ expect }) => {
      const { page, visit, report } = await walk.open(width, height, "new owner");
      await page.goto(`${walk.url}/`);
      await page.getByRole("heading", { level: 1, name: "What’s your idea?" }).waitFor();
      await visit("wizard-welcome");
      await inMain(page, "Start building ->").click();
      await inMain(page, /Build an app, site, or game/).click();
      await visit("wizard-intent");
      await inMain(page, "Continue").click();
      await page
        .getByLabel("Project description")
        .fill("A browser game where kids build robots, unlock parts and share their creations with friends at school and at home.");
      await visit("wizard-tell-us-more");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Robot Garage");
      await visit("wizard-project-name");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("First name").fill("Bea");
      await inMain(page, "Founder").click();
      await visit("wizard-your-role");
      await inMain(page, "Continue").click();
      await page.getByRole("radio", { name: /Keep me in the loop/ }).click();
      await visit("wizard-operating-style");
      await inMain(page, "Continue").click();
      await inMain(page, /I already started somewhere/).click();
      await inMain(page, /Advanced: keys or tools/).click();
      await inMain(page, "Cursor").click();
      await visit("wizard-connections");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor();
      await visit("wizard-team-proposal");
      await inMain(page, "Start work").click();
      await page.getByText("Starting the first steps now.").waitFor();
      await visit("wizard-factory-online");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "wizard, developer track",
    async ({ expect }) => {
      const { page, visit, report } = await walk.open(width, height, "new owner");
      await page.goto(`${walk.url}/`);
      await inMain(page, /^Developer\? Bring your own harness/).click();
      await page.getByText("Connect the stack. Stop being the runtime.").waitFor();
      await page.getByPlaceholder("zelk-control-room").fill("auth-fix");
      await page.getByLabel("Your name").fill("Dev");
      await page.getByPlaceholder(/Paste the repo goal/).fill("Fix the broken OAuth flow in our Next.js app and add tests.");
      await inMain(page, "Claude Code").click();
      await visit("wizard-developer-lane");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor();
      await visit("wizard-developer-team");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );

  it(
    "wizard, guided example (a young owner's pet-care idea) to a failed launch",
    async ({ expect }) => {
      const { page, visit, report } = await walk.open(width, height, "failing launch");
      await page.goto(`${walk.url}/`);
      await inMain(page, "Start building ->").click();
      await page.getByLabel("Not sure?").fill("Maybe I could walk dogs this summer for my neighbors and make $1,000");
      await visit("guided-intent-free-text");
      await inMain(page, "Continue").click();
      await page.getByText("What ZELK heard").waitFor();
      await visit("guided-heard-summary");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Summer Dogs");
      await inMain(page, "Continue").click();
      await page.getByPlaceholder("First name").fill("Sam");
      await inMain(page, "Student").click();
      await inMain(page, "Continue").click();
      await page.getByText("Here is how this will work.").waitFor();
      await visit("guided-how-zelk-helps");
      await inMain(page, "Continue").click();
      await page.getByText("Did you already write anything about this?").waitFor();
      await visit("guided-optional-import");
      await inMain(page, "Continue").click();
      await page.getByText("Ready to start").waitFor();
      await inMain(page, "Start work").click();
      await page.getByText("Setup needs attention").waitFor();
      await visit("guided-launch-failed");
      expect(await report()).toEqual({ faults: "", errors: [] });
    },
    WALK_TIMEOUT,
  );
});
