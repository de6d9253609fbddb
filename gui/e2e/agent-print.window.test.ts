// The agent page's Print in the real window opens WebKitGTK's print dialog. A web view under
// WebDriver never prints (WebKit ignores window.print() in a view controlled by automation),
// so the window runs twice with the stand-in's sample team: once under WebDriver to learn
// where the owner clicks (the sidebar's Team, the chart's link to a full page, the Job
// description tab, Print), then on its own, clicked there with the pointer (xdotool) until
// GTK's "Print" dialog shows. The screenshot is kept as <build>/page-agent-print.png.

import { execFileSync } from "node:child_process";
import { rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { buildDir } from "./harness.mjs";
import { openRealWindow, SCREEN, scratchHome } from "./real-window.mjs";
import { dashboardReady } from "./window-steps";

interface Point {
  x: number;
  y: number;
}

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

async function learnClicks(): Promise<Point[]> {
  const w = await openRealWindow({ project: "harbor" });
  try {
    await dashboardReady(w);
    const points: Point[] = [];
    for (const target of TARGETS) {
      const point = await w.session.waitUntil(pointOf, [target.label, target.selector], { what: target.label });
      points.push(point as Point);
      // Under WebDriver, Print would do nothing: its point is all this pass needs.
      if (target.label !== "Print") await w.click(target.label, { selector: target.selector });
    }
    return points;
  } finally {
    await w.close();
  }
}

/** The window on its own under Xvfb, clicked at `points`; resolves with what the script printed. */
function clickThrough(points: Point[]): string {
  const { work, home } = scratchHome("harbor");
  const build = buildDir();
  const clicks = points.map((p) => `click ${p.x} ${p.y}`).join("\n");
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
# The first full load and an update land, then each view gets its time to draw.
sleep 5
click() { xdotool mousemove $(($1 - 8)) $(($2 - 8)); sleep 0.3; xdotool mousemove $1 $2; sleep 0.3; xdotool click 1; sleep 4; }
${clicks}
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Print$' | head -1)
import -window root '${build}/page-agent-print.png'
[ -n "$dialog" ] || { echo "no print dialog"; cat '${work}/app.log'; exit 1; }
echo "print dialog $dialog"
`,
    { mode: 0o755 },
  );
  try {
    return execFileSync("xvfb-run", ["-a", "-s", `-screen 0 ${SCREEN.width}x${SCREEN.height}x24`, script], {
      encoding: "utf8",
      timeout: 150_000,
    });
  } catch (error) {
    const { stdout, stderr } = error as { stdout?: string; stderr?: string };
    throw new Error(`clicked at ${JSON.stringify(points)}:\n${stdout ?? ""}${stderr ?? ""}`);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

describe("Print on the agent page in the real window", () => {
  it("opens WebKitGTK's print dialog", async () => {
    const points = await learnClicks();
    expect(points).toHaveLength(TARGETS.length);
    expect(clickThrough(points)).toMatch(/^print dialog \d+/m);
  }, 300_000);
});
