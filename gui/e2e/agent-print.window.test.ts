// The agent page's Print in the real window opens WebKitGTK's print dialog. A web view under
// WebDriver never prints (WebKit ignores window.print() in a view controlled by automation),
// so the window runs twice with the stand-in's sample team: once under WebDriver to learn
// where the owner clicks (the sidebar's Team, the chart's link to a full page, the Job
// description tab, Print) and how the screen looks there once each is drawn, then on its own,
// clicked there with the pointer (xdotool), each point once the screen shows the same there
// again, until GTK's "Print" dialog shows. The screenshot is kept as <build>/page-agent-print.png.

import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { buildDir } from "./harness.mjs";
import { openRealWindow, SCREEN, scratchHome } from "./real-window.mjs";
import { dashboardReady } from "./window-steps";

interface Point {
  x: number;
  y: number;
}

/** A point to click and the picture of the screen around it once its target is drawn there. */
interface Target extends Point {
  look: string;
}

/** The part of the screen around a point that has to look as it did in the learning pass. */
const LOOK = { width: 40, height: 16 };
const lookAt = (p: Point) => ({ ...LOOK, x: Math.max(0, p.x - LOOK.width / 2), y: Math.max(0, p.y - LOOK.height / 2) });

/**
 * The screen point at the middle of the element named `label` (aria-label or text) among
 * `selector`, once nothing else is drawn there: the point a pointer can click without scrolling.
 */
function pointOf(label: string, selector: string): Point | null {
  const el = [...document.querySelectorAll<HTMLElement>(selector)].find((e) =>
    [e.getAttribute("aria-label"), e.textContent].some((n) => (n ?? "").replace(/\s+/g, " ").trim().startsWith(label)),
  );
  if (!el) return null;
  const r = el.getBoundingClientRect();
  const x = r.x + r.width / 2;
  const y = r.y + r.height / 2;
  const hit = document.elementFromPoint(x, y);
  if (!hit || !el.contains(hit)) return null;
  return { x: Math.round(window.screenX + x), y: Math.round(window.screenY + y) };
}

// The stand-in's Chief of Staff heads the chart, so the link to her page is in view at once.
const TARGETS = [
  { label: "Team", selector: "nav[aria-label='Control Room'] button" },
  { label: "Open Mirel's page", selector: "a" },
  { label: "Job description", selector: "[role='tab']" },
  { label: "Print", selector: "button" },
] as const;

/** Pixels of two looks that may differ (by more than 10% in colour) for them to count as the same. */
const LOOK_SLACK = 16;

/** Whether two pictures show the same, LOOK_SLACK pixels apart at most. */
function sameLook(a: string, b: string): boolean {
  // compare writes the count of differing pixels on its standard error, whatever its exit status.
  const { stderr } = spawnSync("compare", ["-metric", "AE", "-fuzz", "10%", a, b, "null:"], { encoding: "utf8" });
  return Number.parseFloat(stderr) <= LOOK_SLACK;
}

/** Under WebDriver: each target's point, and the screen around it once it has stopped changing, kept in `folder`. */
async function learnClicks(folder: string): Promise<Target[]> {
  const w = await openRealWindow({ project: "harbor" });
  try {
    await dashboardReady(w);
    const targets: Target[] = [];
    for (const [index, target] of TARGETS.entries()) {
      const point = (await w.session.waitUntil(pointOf, [target.label, target.selector], { what: target.label })) as Point;
      const look = join(folder, `look-${index}.png`);
      const again = join(folder, "again.png");
      await w.screenRegion(look, lookAt(point));
      for (let tries = 0; tries < 20; tries++) {
        await new Promise((r) => setTimeout(r, 300));
        await w.screenRegion(again, lookAt(point));
        if (sameLook(look, again)) break;
        await w.screenRegion(look, lookAt(point));
      }
      targets.push({ ...point, look });
      // Under WebDriver, Print would do nothing: its point is all this pass needs.
      if (target.label !== "Print") await w.click(target.label, { selector: target.selector });
    }
    return targets;
  } finally {
    await w.close();
  }
}

/**
 * The window on its own under Xvfb, clicked at each target once the screen looks there as
 * it did in the learning pass; resolves with what the script printed.
 */
function clickThrough(targets: Target[]): string {
  const { work, home } = scratchHome("harbor");
  const build = buildDir();
  const clicks = targets
    .map((t) => {
      const at = lookAt(t);
      return `shown '${t.look}' ${at.width}x${at.height}+${at.x}+${at.y} || { echo "no target at ${t.x},${t.y}"; exit 1; }\nclick ${t.x} ${t.y}`;
    })
    .join("\n");
  const script = join(work, "inside.sh");
  writeFileSync(
    script,
    `#!/usr/bin/env bash
set -u
export HOME='${home}' ZELK_STANDIN_LOG='${work}/requests.jsonl' NO_AT_BRIDGE=1
'${build}/zelk' >'${work}/app.log' 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
for _ in $(seq 1 600); do grep -q '"method":"receipt.history"' '${work}/requests.jsonl' 2>/dev/null && break; sleep 0.1; done
# Waits (two minutes at most) until the screen's part $2 (WxH+X+Y) looks as the picture $1 does.
shown() {
  deadline=$(($(date +%s) + 120))
  while [ "$(date +%s)" -lt "$deadline" ]; do
    if import -window root -crop "$2" +repage '${work}/now.png' 2>/dev/null; then
      differing=$(compare -metric AE -fuzz 10% "$1" '${work}/now.png' null: 2>&1)
      [ "\${differing%%[!0-9]*}" -le ${LOOK_SLACK} ] 2>/dev/null && { echo "$2 shown after $SECONDS s"; return 0; }
    fi
    sleep 0.2
  done
  return 1
}
click() { xdotool mousemove $(($1 - 8)) $(($2 - 8)); sleep 0.3; xdotool mousemove $1 $2; sleep 0.3; xdotool click 1; }
${clicks}
dialog=$(timeout 120 xdotool search --sync --onlyvisible --name '^Print$' | head -1)
import -window root '${build}/page-agent-print.png'
[ -n "$dialog" ] || { echo "no print dialog"; cat '${work}/app.log'; exit 1; }
echo "print dialog $dialog"
`,
    { mode: 0o755 },
  );
  try {
    return execFileSync("xvfb-run", ["-a", "-s", `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`, script], {
      encoding: "utf8",
      // Only against a window that hangs: every wait inside is for something to show.
      timeout: 600_000,
    });
  } catch (error) {
    const { stdout, stderr } = error as { stdout?: string; stderr?: string };
    throw new Error(`clicked at ${JSON.stringify(targets.map(({ x, y }) => ({ x, y })))}:\n${stdout ?? ""}${stderr ?? ""}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

describe("Print on the agent page in the real window", () => {
  it("opens WebKitGTK's print dialog", async () => {
    const folder = mkdtempSync(join(tmpdir(), "zelk-print-"));
    try {
      const targets = await learnClicks(folder);
      expect(targets).toHaveLength(TARGETS.length);
      expect(clickThrough(targets)).toMatch(/^print dialog \d+/m);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  }, 900_000);
});
