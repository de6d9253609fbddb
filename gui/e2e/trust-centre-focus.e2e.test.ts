// The trust centre's overview in headless Chromium with the sample team: every focus reached
// through the overview's own buttons and back, laid out at three widths, no console errors.
// Screenshots land in <build>/page-e2e-shots/trust-centre-*.png.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { openTrustOverview } from "./trust-centre-support";
import { layoutFaultsAcross, viewSessionForFile } from "./view-support";

describe("the trust centre's focuses in the browser", () => {
  const views = viewSessionForFile();
  const shot = (name: string) => join(views.current.shots, `trust-centre-${name}.png`);
  const openOverview = () => openTrustOverview(views.current);

  const FOCUSES: [button: RegExp, title: string][] = [
    [/Agents Observed$/, "Observed"],
    [/Actions Signed$/, "Signed Actions"],
    [/^What is ULVEK\?/, "What is ULVEK?"],
    [/^1 critical$/, "Auto-Swap Log"],
    [/^What does "critical" mean\?/, "Critical Agents"],
    [/org health/, "Organization Health: 85"],
  ];

  it.each(FOCUSES)("moves from the overview's %s button to its focus and back", async (button, title) => {
    const { page, errors, close, centre } = await openOverview();
    await centre.getByRole("button", { name: button }).first().click();
    await centre.getByRole("heading", { level: 2, name: title }).waitFor();
    await page.screenshot({
      path: shot(
        title
          .toLowerCase()
          .replace(/[^a-z0-9]+/g, "-")
          .replace(/-$/, ""),
      ),
    });
    expect(await layoutFaultsAcross(page)).toBe("");
    await centre.getByRole("button", { name: "ULVEK", exact: true }).click();
    await centre.getByText("Per-Agent ULVEK Profiles").waitFor();
    expect(errors).toEqual([]);
    await close();
  });
});
