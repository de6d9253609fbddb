// A team of 500 in the real window (WebKitGTK under Xvfb; the stand-in daemon answers the team
// and its roles with the big team, and no protocol status, so the team is the personas): every
// per-role and per-agent read is made once for each (the 30-second poll's once a round), the
// sidebar's team draws a screenful of rows at a time and scrolling through it shows each member
// once, at its place.
// Screenshot: page-big-team.png.

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { teamOf } from "./big-team.mjs";
import { openRealWindow, type RealWindow } from "./real-window.mjs";

const AGENTS = 500;
const PER_AGENT = ["jd.get", "skills.assigned", "canon.get", "canon.journal.read", "drift.history", "receipt.history"];
// Read again by the dashboard's 30-second poll: on a slow machine a second round may start
// before the other reads are all made.
const POLLED = new Set(["drift.history", "receipt.history"]);

describe("a team of 500 in the real window", () => {
  let w: RealWindow;
  let folder: string;

  beforeAll(async () => {
    folder = mkdtempSync(join(tmpdir(), "zelk-big-team-"));
    const script = join(folder, "script.json");
    const team = teamOf(AGENTS);
    writeFileSync(
      script,
      JSON.stringify({ "persona.list": { result: team.personas }, "role.list": { result: team.roles }, "acp.status": { result: null } }),
    );
    w = await openRealWindow({ project: "harbor", env: { ZELK_STANDIN_SCRIPT: script } });
    await w.waitFor("section[aria-label='Team'] button[data-role-code]", { timeoutMs: 60_000 });
  });

  afterAll(async () => {
    await w?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  it("makes each per-role and per-agent read once for each", async () => {
    const paramsOf = (method: string) =>
      w
        .daemonRequests()
        .filter((r) => r.method === method)
        .map((r) => JSON.stringify(r.params));
    const asked = () => PER_AGENT.reduce((sum, method) => sum + new Set(paramsOf(method)).size, 0);
    for (const deadline = Date.now() + 120_000; asked() < PER_AGENT.length * AGENTS;) {
      if (Date.now() > deadline) throw new Error(`${asked()} of ${PER_AGENT.length * AGENTS} per-agent reads made`);
      await new Promise((r) => setTimeout(r, 250));
    }
    for (const method of PER_AGENT) {
      const params = paramsOf(method);
      expect(new Set(params).size, `${method}: one for each role or agent`).toBe(AGENTS);
      if (!POLLED.has(method)) {
        expect(params.length, method).toBe(AGENTS);
        continue;
      }
      // Each round asks every agent once: no agent is asked more than once more than another.
      const times = new Map<string, number>();
      for (const p of params) times.set(p, (times.get(p) ?? 0) + 1);
      expect(Math.max(...times.values()) - Math.min(...times.values()), method).toBeLessThanOrEqual(1);
    }
    expect(await w.errors()).toEqual([]);
  });

  it("draws the sidebar's team a screenful at a time, and scrolling through it shows each member once, in its place", async () => {
    // One scroll position at a time, each its own short script: the walk through some sixty of
    // them took longer than one script may on a loaded machine. At each, the rows are read once
    // they cover what is in view (after two frames at least, a second at most).
    const at = (top: number) =>
      w.session.executeAsync(async (top: number) => {
        const frame = () => new Promise((done) => requestAnimationFrame(done));
        const view = document.querySelector<HTMLElement>("section[aria-label='Team'] > div:last-child")!;
        const drawn = () => [...view.children].filter((row) => !row.hasAttribute("data-rows-spacer"));
        view.scrollTop = top;
        const bottom = () => view.scrollTop + view.clientHeight >= view.scrollHeight - 1;
        const covered = () => {
          const rows = drawn();
          if (rows.length === 0) return false;
          const box = view.getBoundingClientRect();
          const first = rows[0].getBoundingClientRect();
          const last = rows[rows.length - 1].getBoundingClientRect();
          return first.top <= box.top + 1 && (last.bottom >= box.bottom - 1 || bottom());
        };
        for (let i = 0; i < 2 || (!covered() && i < 60); i++) await frame();
        const origin = view.getBoundingClientRect().top + view.clientTop - view.scrollTop;
        return {
          rows: drawn().map(
            (row) => [Math.round(row.getBoundingClientRect().top - origin), row.getAttribute("data-role-code") ?? ""] as const,
          ),
          bottom: bottom(),
          step: Math.max(1, view.clientHeight - 8),
        };
      }, top);
    const places = new Map<number, Set<string>>();
    let most = 0;
    for (let top = 0, steps = 0; steps < 1000; steps++) {
      const seen = await at(top);
      most = Math.max(most, seen.rows.length);
      for (const [place, code] of seen.rows) places.set(place, (places.get(place) ?? new Set()).add(code));
      if (seen.bottom) break;
      top += seen.step;
    }
    const held = [...places.values()];
    const walk = {
      places: held.length,
      crowded: held.filter((ids) => ids.size !== 1).length,
      members: new Set(held.flatMap((ids) => [...ids])).size,
      most,
    };
    await w.screenshot("big-team");
    expect(walk).toMatchObject({ places: AGENTS, crowded: 0, members: AGENTS });
    expect(walk.most).toBeLessThan(60);
    expect(await w.errors()).toEqual([]);
  });
});
