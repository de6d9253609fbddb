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
    // The walk waits a few frames at each of some sixty scroll positions: on a loaded machine
    // that takes longer than the session's usual 30 s for a script.
    await w.session.setTimeouts({ script: 120_000 });
    const walk = await w.session.executeAsync(async () => {
      const frame = () => new Promise((done) => requestAnimationFrame(done));
      const view = document.querySelector<HTMLElement>("section[aria-label='Team'] > div:last-child")!;
      const drawn = () => [...view.children].filter((row) => !row.hasAttribute("data-rows-spacer"));
      const places = new Map<number, Set<string>>();
      let most = 0;
      for (let top = 0; ; top += Math.max(1, view.clientHeight - 8)) {
        view.scrollTop = top;
        for (let i = 0; i < 6; i++) await frame();
        most = Math.max(most, drawn().length);
        const origin = view.getBoundingClientRect().top + view.clientTop - view.scrollTop;
        for (const row of drawn()) {
          const place = Math.round(row.getBoundingClientRect().top - origin);
          places.set(place, (places.get(place) ?? new Set()).add(row.getAttribute("data-role-code") ?? ""));
        }
        if (view.scrollTop + view.clientHeight >= view.scrollHeight - 1) break;
      }
      const held = [...places.values()];
      return {
        places: held.length,
        crowded: held.filter((ids) => ids.size !== 1).length,
        members: new Set(held.flatMap((ids) => [...ids])).size,
        most,
      };
    });
    await w.screenshot("big-team");
    expect(walk).toMatchObject({ places: AGENTS, crowded: 0, members: AGENTS });
    expect(walk.most).toBeLessThan(60);
    expect(await w.errors()).toEqual([]);
  });
});
