// The layout checker itself, on small pages that hold one fault each (or none): it must name
// the fault it is built for and let the sound forms of the same layout pass.
import type { Browser, Page } from "playwright-core";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { launchBrowser } from "./harness.mjs";
import { BEFORE_STATE_CHECKS, checkLayout, forPage, type LayoutCheck } from "./layout-check.mjs";

let browser: Browser;
let page: Page;

beforeAll(async () => {
  browser = await launchBrowser();
  page = await browser.newPage({ viewport: { width: 800, height: 600 } });
});

afterAll(async () => {
  await browser?.close();
});

const BASE = `<style>body { margin: 0; font: 14px sans-serif; color: #eee; background: #111; } .box { border: 1px solid #555; }</style>`;

async function faultsOf(body: string, exceptions: { check: LayoutCheck; selector: string; reason: string }[] = [], checks?: LayoutCheck[]) {
  await page.setContent(BASE + body);
  return (await checkLayout(forPage(page), { exceptions, checks })).map((f) => f.check);
}

/** A dashboard-like column 560px tall: a banner of `banner` px, the centre panel, a prompt bar of `prompt` px. */
const COLUMN = (banner: number, prompt = 60, column = 560) =>
  `<div style="height:${column}px;display:flex;flex-direction:column"><div style="height:${banner}px;flex:none">Action</div>` +
  `<div data-testid="center-panel" style="flex:1;min-height:0"></div><div style="height:${prompt}px;flex:none"><input aria-label="Message"></div></div>`;

/** A dashboard-like row 780px wide: the centre column beside a right column of `right` px, with a centre panel `min` px wide at least. */
const ROW = (right: number, min = 0) =>
  `<div style="width:780px;height:300px;display:flex"><div style="flex:1;min-width:${min}px;display:flex;flex-direction:column">` +
  `<div data-testid="center-panel" style="flex:1"></div></div><aside aria-label="Right column" style="width:${right}px;flex:none"></aside></div>`;

const SCROLLER = (inner: string, extra = "") =>
  `<div style="height: 300px; overflow-y: auto; position: relative" ${extra}>${inner}<div style="height: 900px"></div></div>`;

describe("layout checker", () => {
  it.each([
    [
      "two texts drawn over each other",
      `<div style="position:relative"><span style="position:absolute;top:0">Back</span><span style="position:absolute;top:2px;left:4px">Dev team</span></div>`,
      ["overlap"],
    ],
    ["texts side by side", `<p><span>Back</span> <span>Dev team</span></p>`, []],
    [
      "an opaque layer over text",
      `<p>Under the popover</p><div style="position:absolute;top:0;left:0;width:300px;background:#222"><p>Popover text</p></div>`,
      [],
    ],
    [
      "a long word out of its tile",
      `<div class="box" style="width:80px"><div style="font-size:22px">development</div></div>`,
      ["overflow"],
    ],
    [
      "a long word broken inside its tile",
      `<div class="box" style="width:80px"><div style="font-size:22px;overflow-wrap:anywhere">development</div></div>`,
      [],
    ],
    [
      "a truncated line",
      `<div class="box" style="width:80px;white-space:nowrap;overflow:hidden;text-overflow:ellipsis">a long line of text</div>`,
      [],
    ],
    [
      "text cut by its box",
      `<div class="box" style="width:80px;white-space:nowrap;overflow:hidden">a long line of text</div>`,
      ["overflow"],
    ],
    [
      "a card wider than its scroll area",
      `<div style="width:200px;height:100px;overflow-y:auto"><div class="box" style="width:400px"><p>Started from onboarding into four roles</p></div></div>`,
      ["overflow"],
    ],
    ["text wider than the window", `<p style="white-space:nowrap;margin:0">${"wide ".repeat(200)}</p>`, ["overflow"]],
    [
      "a see-through fixed bar over controls when scrolled",
      `<div style="position:fixed;top:0;left:0;right:0;height:40px;pointer-events:none"><button style="pointer-events:auto">Back</button></div>` +
        SCROLLER(`<div style="height:60px"></div>${'<p><input aria-label="Field"></p>'.repeat(20)}`),
      ["fixed-cover"],
    ],
    [
      "a fixed bar in its own space above the scroll area",
      `<div style="position:fixed;top:0;left:0;right:0;height:40px;background:#000"><button>Back</button></div>` +
        `<div style="margin-top:40px">${SCROLLER(`<input aria-label="Name"><button>Chip</button>`)}</div>`,
      [],
    ],
    [
      "a note and its counter run together",
      `<div style="display:flex"><span>Plain language works.</span><span>102 / no limit</span></div>`,
      ["glued"],
    ],
    ["a card's title and tag run together", `<p><b>In the middle</b><span>Hands-on</span></p>`, ["glued"]],
    [
      "texts kept apart by a space, a gap or punctuation",
      `<p>Added <b>Mirel</b> / lead</p><div style="display:flex;gap:8px"><span>works.</span><span>102</span></div><p><b>85+</b>, then <i>(3)</i></p>`,
      [],
    ],
    ["a name field styled as a text area", `<label>Name <input style="height:120px" value="Bea"></label>`, ["field"]],
    ["a name field and a text area", `<input value="Bea"><textarea style="height:120px"></textarea><input type="checkbox">`, []],
    [
      "a sticky opaque header over scrolled text",
      SCROLLER(`<h2 style="position:sticky;top:0;margin:0;background:#111">Heading</h2>${"<p>line</p>".repeat(40)}`),
      [],
    ],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(body)).toEqual(expected);
  });

  it.each([
    ["a centre panel squeezed by the bars around it", COLUMN(340), ["centre-height"]],
    ["a centre panel under 240px though half its column", COLUMN(100, 110, 440), ["centre-height"]],
    ["a prompt bar pushed below the window", COLUMN(60, 60, 700), ["centre-height"]],
    ["a centre panel with half its column", COLUMN(160), []],
    ["a centre column squeezed by the right column", ROW(620), ["column-clamp"]],
    ["a right column pushed out of the window", ROW(300, 700), ["column-clamp"]],
    ["a centre column beside a narrower right column", ROW(290), []],
    [
      "a prompt field squeezed by its buttons",
      `<div style="width:300px;display:flex"><button style="width:200px">Everyone</button><input aria-label="Prompt" style="flex:1;min-width:0"></div>`,
      ["prompt-width"],
    ],
    [
      "a prompt field on a line of its own",
      `<div style="width:300px"><input aria-label="Prompt" style="width:100%;box-sizing:border-box"></div>`,
      [],
    ],
    [
      "a short word broken in a squeezed flex item",
      `<div class="box" style="width:300px"><div style="display:flex"><span style="min-width:0;width:40px;overflow-wrap:anywhere">Detected.</span><span>rest</span></div></div>`,
      ["broken-word"],
    ],
    [
      "a word broken by break-all though its box has room",
      `<div class="box" style="width:220px"><p style="word-break:break-all;margin:0">The team Researcher is reviewing</p></div>`,
      ["broken-word"],
    ],
    [
      "a word wider than its box",
      `<div class="box" style="width:80px"><div style="overflow-wrap:anywhere">abcdefghijklmnopqrstuvwxyz</div></div>`,
      [],
    ],
    [
      "a line wrapped at a hyphen",
      `<div class="box" style="width:300px"><span style="display:inline-block;width:60px">auto-swapped</span></div>`,
      [],
    ],
    ["lines wrapped between words", `<div class="box" style="width:120px">Researcher is reviewing the detected drift.</div>`, []],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(body)).toEqual(expected);
  });

  it.each([
    [
      "a made-up figure while the first state is awaited",
      `<header><b>100</b> healthy · 0 observed</header>`,
      ["before-state", "before-state"],
    ],
    ["the splash", `<div><span>Starting ZELK...</span></div>`, []],
    ["a figure that is not shown", `<p hidden>watching 0 agents</p><p style="display:none">100</p><p>Loading…</p>`, []],
  ] as const)("before the first state: %s", async (_why, body, expected) => {
    expect(await faultsOf(body, [], BEFORE_STATE_CHECKS)).toEqual(expected);
  });

  it.each([
    [
      "a tooltip inside a container that scrolls sideways",
      `<div style="overflow-x:auto;margin-top:20px"><div data-tooltip-trigger style="position:relative;display:inline-block"
        onmouseenter="this.lastElementChild.hidden=false" onmouseleave="this.lastElementChild.hidden=true">
        <button>org health</button><div role="tooltip" hidden style="position:absolute;top:100%;width:240px;background:#000">Average health</div></div></div>`,
      ["tooltip"],
    ],
    [
      "a tooltip in a layer of its own",
      `<div style="overflow-x:auto;margin-top:20px"><button data-tooltip-trigger
        onmouseenter="document.getElementById('tip').hidden=false" onmouseleave="document.getElementById('tip').hidden=true">org health</button></div>
        <div id="tip" role="tooltip" hidden style="position:fixed;top:50px;left:0;width:240px;background:#000">Average health</div>`,
      [],
    ],
    ["a trigger that shows nothing", `<button data-tooltip-trigger>org health</button>`, ["tooltip"]],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(body)).toEqual(expected);
  });

  // A picture the window refuses or cannot find is drawn as a broken image.
  const MISSING = "data:image/png;base64,AAAA";
  const PICTURE =
    "data:image/svg+xml," +
    encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="teal"/></svg>`);
  it.each([
    ["an avatar whose picture does not load", `<img alt="Mo" width="24" height="24" src="${MISSING}">`, ["image"]],
    ["an image with no address", `<p>Team <img alt="" width="24" height="24"></p>`, ["image"]],
    ["a picture that loaded", `<img alt="Mo" width="24" height="24" src="${PICTURE}">`, []],
    [
      "a failed picture kept out of sight until it loads",
      `<img alt="Mo" width="24" height="24" style="opacity:0" src="${MISSING}"><img hidden src="${MISSING}">`,
      [],
    ],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(body)).toEqual(expected);
  });

  // Endless motion: a dot pulsing inside a panel, and the sound forms of the same.
  const MOTION = `<style>@keyframes glow { 50% { box-shadow: 0 0 10px 4px #7de2b4 } } @keyframes fade { 50% { opacity: .4 } }
    @keyframes drift { to { transform: translateX(-50%) } } .dot { display:inline-block; width:7px; height:7px; border-radius:50% }</style>`;
  it.each([
    [
      "a shadow pulsing on a dot in a panel",
      `<div class="box" style="height:300px"><span class="dot" style="animation:glow 2s infinite"></span></div>`,
      ["endless-motion"],
    ],
    [
      "the same pulse inside a dot that keeps its layout",
      `<div class="box" style="height:300px"><span class="dot" style="contain:size layout;position:relative"><span class="dot" style="position:absolute;inset:0;animation:glow 2s infinite"></span></span></div>`,
      [],
    ],
    [
      "a dot that only fades",
      `<div class="box" style="height:300px"><span class="dot" style="animation:fade 2s infinite"></span></div>`,
      [],
    ],
    [
      "a strip drifting through a window that keeps its layout",
      `<div style="width:700px;height:30px;overflow:hidden;contain:strict"><div style="width:max-content;animation:drift 20s linear infinite">${"Claude Anthropic ChatGPT OpenAI Gemini Google ".repeat(4)}</div></div>`,
      [],
    ],
    [
      "a strip drifting inside a panel",
      `<div class="box" style="height:300px;overflow:hidden"><div style="width:max-content;animation:drift 20s linear infinite">Claude Anthropic</div></div>`,
      ["endless-motion"],
    ],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(MOTION + body, [], ["endless-motion"])).toEqual(expected);
  });

  // The page behind: two controls of its own, as Tab would reach them after the dialog's.
  const BEHIND = `<button>Open work</button><input aria-label="Prompt" style="width:240px">`;
  it.each([
    [
      "a box marked modal that Tab leaves",
      `${BEHIND}<div role="dialog" aria-modal="true" style="position:fixed;inset:40px;background:#222"><input aria-label="New name" autofocus><button>Cancel</button><button>Rename</button></div>`,
      ["modal-focus"],
    ],
    [
      "the engine's modal dialog",
      `${BEHIND}<dialog id="d" style="background:#222;color:#eee"><input aria-label="New name"><button>Cancel</button><button>Rename</button></dialog><script>document.getElementById("d").showModal()</script>`,
      [],
    ],
    ["a dialog that is not modal", `${BEHIND}<div role="dialog" aria-label="Observations" style="background:#222"><p>Recent</p></div>`, []],
  ] as const)("%s", async (_why, body, expected) => {
    expect(await faultsOf(body)).toEqual(expected);
  });

  it("lets a listed exception pass, and only for its own check", async () => {
    const body = `<div class="box strip" style="width:80px"><div style="font-size:22px">development</div></div>`;
    expect(await faultsOf(body, [{ check: "overflow", selector: ".strip", reason: "test" }])).toEqual([]);
    expect(await faultsOf(body, [{ check: "overlap", selector: ".strip", reason: "test" }])).toEqual(["overflow"]);
  });
});
