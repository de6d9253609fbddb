// The live update in the real window (WebKitGTK under Xvfb, the stand-in daemon's sample team)
// with a null put first in one daemon list at a time, scripted while the window runs: after two
// polls of the list the dashboard is still drawn, no view shows its failure and the page logged
// no error.
// Cases still open are listed in OPEN and run only with ZELK_ODD_DATA_STRICT=1.

import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { VIEW_FAILED_TEXT } from "../core/ui/view-failed";
import { openRealWindow, type RealWindow } from "./real-window.mjs";
import { dashboardReady } from "./window-steps";

const LISTS = [
  "channel.query",
  "live.recent",
  "drift.sweep",
  "task.list",
  "persona.list",
  "decision.list",
  "acp.assumptions",
  "live.agents_status",
] as const;

/** Lists whose null item the live update does not yet drop. */
const OPEN: ReadonlySet<string> = new Set<string>();
const STRICT = process.env.ZELK_ODD_DATA_STRICT === "1";
// The lists are read every two seconds or so: two polls have been answered, and their update
// drawn, by the time the third read comes. On a busy machine the reads come later, not fewer.
const READS = 3;
const READS_TIMEOUT_MS = 60_000;

describe("the live update with a null in a daemon list, in the real window", () => {
  let w: RealWindow;
  let folder: string;
  let script: string;

  beforeAll(async () => {
    folder = mkdtempSync(join(tmpdir(), "zelk-live-merge-"));
    script = join(folder, "script.json");
    process.env.ZELK_STANDIN_SCRIPT = script;
    w = await openRealWindow({ project: "harbor" });
    await dashboardReady(w);
  });

  afterAll(async () => {
    delete process.env.ZELK_STANDIN_SCRIPT;
    await w?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  for (const list of LISTS)
    it.skipIf(!STRICT && OPEN.has(list))(`keeps the window for a null first in ${list}`, async () => {
      const before = (await w.errors()).length;
      const reads = () => w.daemonRequests().filter((r) => r.method === list).length;
      const readsBefore = reads();
      writeFileSync(script, JSON.stringify({ [list]: { nullFirst: true } }));
      for (const deadline = Date.now() + READS_TIMEOUT_MS; reads() < readsBefore + READS;) {
        if (Date.now() > deadline) throw new Error(`${list} was not read ${READS} times in ${READS_TIMEOUT_MS / 1000} s`);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      await w.session.settle();
      const shown = (await w.session.execute(
        (failed: string) => ({
          drawn: (document.getElementById("root")?.childElementCount ?? 0) > 0,
          dashboard: document.querySelector("[data-testid='control-room-dashboard']") !== null,
          failed: document.body.innerText.includes(failed),
        }),
        VIEW_FAILED_TEXT,
      )) as { drawn: boolean; dashboard: boolean; failed: boolean };
      writeFileSync(script, "{}");
      expect(shown).toEqual({ drawn: true, dashboard: true, failed: false });
      expect((await w.errors()).slice(before)).toEqual([]);
    });
});
