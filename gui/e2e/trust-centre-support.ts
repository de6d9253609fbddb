// The trust centre of the browser tests: the sample team's Control Room with the trust
// centre opened from the sidebar on its overview.
import trust from "./fixtures/trust.json";
import { openSamplePage, sidebarOf, type ViewSession } from "./view-support";

export async function openTrustOverview(session: ViewSession) {
  const opened = await openSamplePage(session, trust);
  const { page } = opened;
  await page.getByTestId("home-panel").waitFor();
  await sidebarOf(page)
    .getByRole("button", { name: /^ULVEK/ })
    .click();
  const centre = page.getByTestId("trust-centre");
  await centre.getByText("Per-Agent ULVEK Profiles").waitFor();
  return { ...opened, centre };
}
