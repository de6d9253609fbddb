// Daemon text without a break point (a name, a key, an action's label) wraps inside its box
// on Today's decision cards and on the agent page's title, subtitle and "Message" button.

import { join } from "node:path";
import { describe, expect, it } from "vitest";
import sample from "./fixtures/sample-team.json";
import today from "./fixtures/today.json";
import { layoutFaultsAcross, openView, shiftTimes, viewSessionForFile } from "./view-support";

const LONG = "Q".repeat(160);
const personas = (sample.personas as Record<string, unknown>[]).map((p) =>
  p.roleCode === "[CTO]"
    ? { ...p, name: `Cy${LONG}`, title: `Chief${LONG}`, harness: `Harness${LONG}`, signingKey: `0x${"f".repeat(200)}` }
    : p,
);
const decisions = (today.decisions as Record<string, unknown>[]).map((d) =>
  d.id === "d_budget" ? { ...d, proposal: `Move${LONG}`, actions: [{ id: "a_yes", label: `Approve${LONG}`, verb: "approve" }] } : d,
);
const ROUTES = { ...sample, ...today, personas, decisions };

describe("long unbroken daemon text", () => {
  const views = viewSessionForFile();

  it.each([
    ["the Today page", "/today", "long-today"],
    ["the agent page", "/team/cto", "long-agent"],
  ])("wraps on %s", async (_why, path, shot) => {
    const routes = shiftTimes(ROUTES, Date.now() - Date.parse("2026-02-01T10:00:00Z")) as Record<string, unknown>;
    const { context, page, errors } = await openView(views.current, routes);
    await page.goto(`${views.current.url}${path}`);
    await page.getByRole("heading", { level: 1 }).waitFor();
    await page
      .getByText(new RegExp(`Cy${LONG.slice(0, 20)}`))
      .first()
      .waitFor();
    const faults = await layoutFaultsAcross(page, {
      widths: [1366, 900],
      shot: (width) => join(views.current.shots, `${shot}-${width}.png`),
    });
    expect(faults).toBe("");
    expect(errors).toEqual([]);
    await context.close();
  });
});
