// The layout checker of the browser and real-window tests. From the boxes the page itself
// reports, it fails a screen when
//   overlap     two visible text boxes overlap,
//   overflow    a text box runs out of its container horizontally (or out of the window),
//   fixed-cover an element fixed to the window (position: fixed, or marked data-layout-fixed)
//               covers an interactive element, at the top, middle and end of every scroll area,
//   glued       two texts of different elements run into each other on one line, with neither
//               a space nor any room between them ("works.102 / no limit"),
//   field       a single-line field is drawn as tall as a text area (more than four times
//               its text's size),
//   tooltip     a tooltip opened by hovering its trigger (marked data-tooltip-trigger) is not
//               visible or is clipped by an ancestor or the window,
//   image       an image on screen is drawn broken: it has finished loading with no picture
//               (naturalWidth 0: refused, missing or unreadable),
//   modal-focus while a modal dialog is open, Tab takes the focus out of it, onto the page
//               behind it,
//   centre-height  the dashboard's centre panel gets less than half of its column or less
//               than 240px, or the column (its prompt bar) runs below the window,
//   column-clamp   the dashboard's centre column is narrower than 240px, or the right column
//               runs out of the window,
//   prompt-width   the prompt's text field is narrower than 200px,
//   broken-word a word is split over two lines though it would fit whole in half its box,
//   before-state  (only when asked, on a screen drawn before the first state arrived) any
//               figure shows: it cannot have come from the daemon.
//   endless-motion  an endless animation shown changes more than colours and opacity (a box
//               shadow, a transform) without a box around it that keeps its layout inside
//               (contain: size layout, or the root of an SVG drawing) and is small or no
//               bigger than what moves: a web view drawing without the GPU then lays out and
//               draws again the whole panel that holds it, at every step of the animation.
// Exceptions, each with its reason, are listed in layout-exceptions.mjs.
//
//   const faults = await checkLayout(forPage(page));        // Playwright
//   const faults = await checkLayout(forSession(session));  // WebDriver (real window)
//   expect(faults).toEqual([]);

import { LAYOUT_EXCEPTIONS } from "./layout-exceptions.mjs";

/**
 * Runs in the page: the faults of what it shows now. Self-contained (it is sent to the page
 * as text). `options.checks` limits the checks; `options.exceptions` is the list of
 * layout-exceptions.mjs.
 */
async function collectLayoutFaults(options) {
  const checks = new Set(options.checks);
  // The centre panel's goal: this share of its column, and never less than this many pixels.
  const CENTRE_SHARE = 0.5;
  const CENTRE_MIN_HEIGHT = 240;
  // The narrowest the centre column and the prompt's text field may be drawn.
  const CENTRE_MIN_WIDTH = 240;
  const PROMPT_MIN_WIDTH = 200;
  const exceptions = options.exceptions ?? [];
  const faults = [];

  // Entrances and transitions first come to rest; endless animations are left running.
  const finite = document.getAnimations().filter((a) => {
    const timing = a.effect?.getComputedTiming?.();
    return timing && Number.isFinite(timing.endTime) && a.playState !== "finished";
  });
  await Promise.race([Promise.all(finite.map((a) => a.finished.catch(() => undefined))), new Promise((r) => setTimeout(r, 3000))]);
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));

  const viewport = { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
  const styleCache = new Map();
  const style = (el) => {
    let s = styleCache.get(el);
    if (!s) styleCache.set(el, (s = getComputedStyle(el)));
    return s;
  };
  const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
  const intersect = (a, b) => ({
    left: Math.max(a.left, b.left),
    top: Math.max(a.top, b.top),
    right: Math.min(a.right, b.right),
    bottom: Math.min(a.bottom, b.bottom),
  });
  const width = (r) => Math.max(0, r.right - r.left);
  const height = (r) => Math.max(0, r.bottom - r.top);
  const area = (r) => width(r) * height(r);
  const round = (r) => `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(width(r))}x${Math.round(height(r))}`;

  const describe = (el) => {
    let name = el.tagName.toLowerCase();
    if (el.id) name += `#${el.id}`;
    const cls =
      typeof el.className === "string"
        ? el.className
            .trim()
            .split(/\s+/)
            .filter((c) => !c.includes(":"))
            .slice(0, 2)
        : [];
    if (cls.length) name += `.${cls.join(".")}`;
    const label = el.getAttribute("aria-label") || (el.textContent || "").replace(/\s+/g, " ").trim();
    return label ? `${name} "${label.slice(0, 40)}"` : name;
  };
  const excepted = (check, ...els) => exceptions.some((x) => x.check === check && els.some((el) => el && el.closest(x.selector)));
  const visible = (el) => {
    if (typeof el.checkVisibility === "function") {
      if (!el.checkVisibility({ opacityProperty: true, visibilityProperty: true, contentVisibilityAuto: true })) return false;
    } else if (!el.getClientRects().length) return false;
    for (let a = el; a; a = a.parentElement) if (Number(style(a).opacity) < 0.05) return false;
    return true;
  };
  const clipsOverflow = (s) => s.overflowX !== "visible" || s.overflowY !== "visible";
  const establishesFixedBlock = (s) =>
    s.transform !== "none" || s.filter !== "none" || s.perspective !== "none" || /paint|layout|strict|content/.test(s.contain);
  const paddingBox = (el) => {
    const r = el.getBoundingClientRect();
    const left = r.left + el.clientLeft;
    const top = r.top + el.clientTop;
    return { left, top, right: left + el.clientWidth, bottom: top + el.clientHeight };
  };
  /** The part of the window in which `el` can be seen: the window cut by every ancestor that clips it. */
  const clipRect = (el) => {
    let r = viewport;
    let position = style(el).position;
    let waiting = position === "absolute" || position === "fixed";
    for (let a = el.parentElement; a && a !== document.documentElement; a = a.parentElement) {
      const s = style(a);
      if (waiting) {
        const contains = position === "absolute" ? s.position !== "static" || establishesFixedBlock(s) : establishesFixedBlock(s);
        if (!contains) continue;
        waiting = false;
      }
      if (clipsOverflow(s)) r = intersect(r, paddingBox(a));
      position = s.position;
      waiting = position === "absolute" || position === "fixed";
    }
    return r;
  };
  const alpha = (colour) => {
    if (!colour || colour === "transparent") return 0;
    const m = colour.match(/\/\s*([\d.]+%?)\s*\)$/) || colour.match(/^rgba\([^)]*,\s*([\d.]+)\s*\)$/);
    if (!m) return 1;
    return m[1].endsWith("%") ? parseFloat(m[1]) / 100 : parseFloat(m[1]);
  };
  const paints = (el) => {
    const s = style(el);
    return alpha(s.backgroundColor) >= 0.5 || (s.backgroundImage !== "none" && !s.backgroundImage.startsWith("url("));
  };
  const hasBox = (el) => {
    const s = style(el);
    const border = ["Top", "Right", "Bottom", "Left"].some(
      (side) => parseFloat(s[`border${side}Width`]) > 0 && alpha(s[`border${side}Color`]) > 0,
    );
    return border || alpha(s.backgroundColor) > 0 || clipsOverflow(s);
  };

  // --- Text boxes: each element's own text, line by line. ---
  const SKIP = new Set(["SCRIPT", "STYLE", "NOSCRIPT", "TEMPLATE", "svg", "SVG", "OPTION"]);
  const texts = [];
  // Each shown text node in document order with its first and last line box, for (glued).
  const runs = [];
  // Only the checks that read text walk it: the tooltip check, run once per trigger, does not.
  const readsText = ["overlap", "overflow", "glued", "broken-word", "before-state"].some((c) => checks.has(c));
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  const byElement = new Map();
  for (let node = readsText ? walker.nextNode() : null; node; node = walker.nextNode()) {
    if (!node.data.trim()) continue;
    const el = node.parentElement;
    if (!el || SKIP.has(el.tagName) || el.closest("svg")) continue;
    let entry = byElement.get(el);
    if (entry === undefined) {
      // An element that clips its own overflow (a truncated line) shows only what fits in it.
      const clip = clipsOverflow(style(el)) ? intersect(clipRect(el), paddingBox(el)) : clipRect(el);
      entry = visible(el) ? { el, fragments: [], clip } : null;
      byElement.set(el, entry);
      if (entry) texts.push(entry);
    }
    if (!entry) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const lines = [];
    for (const r of range.getClientRects()) {
      if (r.width < 1 || r.height < 1) continue;
      const seen = intersect(box(r), entry.clip);
      if (area(seen) < 2) continue;
      entry.fragments.push({ full: box(r), seen });
      lines.push(box(r));
    }
    if (lines.length) runs.push({ node, el, first: lines[0], last: lines[lines.length - 1] });
  }
  const shown = texts.filter((t) => t.fragments.length > 0);

  // --- (a) overlapping text. ---
  if (checks.has("overlap")) {
    const ancestors = (el) => {
      const list = [];
      for (let a = el; a; a = a.parentElement) list.push(a);
      return list;
    };
    /** Whether a painted box between `el` and the common ancestor lies over the point: one layer covers the other. */
    const layered = (el, common, x, y) => {
      for (let a = el; a && a !== common; a = a.parentElement) {
        if (!paints(a)) continue;
        const r = a.getBoundingClientRect();
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return true;
      }
      return false;
    };
    const items = [];
    for (const t of shown) for (const f of t.fragments) items.push({ t, f: f.seen });
    items.sort((p, q) => p.f.top - q.f.top);
    const reported = new Set();
    for (let i = 0; i < items.length; i++) {
      const p = items[i];
      for (let j = i + 1; j < items.length && items[j].f.top < p.f.bottom; j++) {
        const q = items[j];
        if (p.t === q.t) continue;
        const o = intersect(p.f, q.f);
        const minHeight = Math.min(height(p.f), height(q.f));
        if (width(o) <= 2 || height(o) <= Math.max(2, 0.3 * minHeight)) continue;
        const key = [p.t.el, q.t.el];
        const id = `${texts.indexOf(p.t)}:${texts.indexOf(q.t)}`;
        if (reported.has(id)) continue;
        if (excepted("overlap", ...key)) continue;
        const pa = ancestors(p.t.el);
        const common = ancestors(q.t.el).find((a) => pa.includes(a));
        const cx = (o.left + o.right) / 2;
        const cy = (o.top + o.bottom) / 2;
        if (layered(p.t.el, common, cx, cy) || layered(q.t.el, common, cx, cy)) continue;
        reported.add(id);
        faults.push({ check: "overlap", what: `${describe(p.t.el)} overlaps ${describe(q.t.el)}`, at: round(o) });
      }
    }
  }

  // --- (b) text running out of its container. ---
  if (checks.has("overflow")) {
    for (const t of shown) {
      if (excepted("overflow", t.el)) continue;
      // The container is the nearest box the owner can see (a border, a background) or that
      // clips or scrolls: text past a scroll area's edge is text the owner has to scroll
      // sideways to read, which only an excepted strip may ask.
      let container = null;
      let truncated = false;
      for (let a = t.el; a && a !== document.body; a = a.parentElement) {
        if (style(a).textOverflow === "ellipsis") truncated = true;
        if (hasBox(a)) {
          container = a;
          break;
        }
      }
      if (truncated) continue;
      const left = Math.min(...t.fragments.map((f) => f.full.left));
      const right = Math.max(...t.fragments.map((f) => f.full.right));
      const at = round({ left, right, top: t.fragments[0].full.top, bottom: t.fragments[0].full.bottom });
      const limit = container ? paddingBox(container) : { left: 0, right: document.documentElement.clientWidth };
      const past = Math.max(limit.left - left, right - limit.right);
      // Text that fits its box can still be cut: the box itself runs out of a clipping or
      // scrolling ancestor (a card wider than its column).
      const cut = Math.max(t.clip.left - left, right - t.clip.right);
      if (past > 1.5) {
        faults.push({
          check: "overflow",
          what: `${describe(t.el)} runs ${Math.round(past)}px out of ${container ? describe(container) : "the window"}`,
          at,
        });
      } else if (cut > 1.5) {
        faults.push({
          check: "overflow",
          what: `${describe(t.el)} is cut off by ${Math.round(cut)}px at the edge of its scroll area or window`,
          at,
        });
      }
    }
  }

  // --- (c) fixed bars over controls, while every scroll area is scrolled. ---
  if (checks.has("fixed-cover")) {
    // Behind an open modal dialog the page is inert: what covers it there is the dialog.
    const modal = document.querySelector("dialog:modal");
    const behindModal = (el) => !!modal && !modal.contains(el);
    const viewportArea = area(viewport);
    const fixed = [...document.querySelectorAll("body *")].filter((el) => {
      if (!(el.hasAttribute("data-layout-fixed") || style(el).position === "fixed") || !visible(el)) return false;
      const seen = area(intersect(box(el.getBoundingClientRect()), viewport));
      // A dimmed backdrop or a drawer over the whole window is meant to cover what lies under it.
      return seen > 0 && seen < 0.5 * viewportArea;
    });
    const controls = [
      ...document.querySelectorAll(
        "a[href], button, input, select, textarea, summary, [role='button'], [role='tab'], [role='radio'], [role='checkbox'], [role='switch'], [role='link']",
      ),
    ].filter((el) => visible(el) && !fixed.some((f) => f.contains(el)) && !el.closest("[inert]") && !behindModal(el));
    const scrollers = [document.scrollingElement, ...document.querySelectorAll("body *")].filter((el) => {
      if (!el) return false;
      if (el !== document.scrollingElement && !/(auto|scroll)/.test(style(el).overflowY)) return false;
      return el.scrollHeight > el.clientHeight + 1;
    });
    const reported = new Set();
    const probe = (where) => {
      for (const f of fixed) {
        const fr = intersect(box(f.getBoundingClientRect()), viewport);
        for (const c of controls) {
          if (c.contains(f)) continue;
          const seen = intersect(box(c.getBoundingClientRect()), clipRect(c));
          const o = intersect(seen, fr);
          if (width(o) < 2 || height(o) < 2) continue;
          if (excepted("fixed-cover", f, c)) continue;
          const id = `${describe(f)}|${describe(c)}`;
          if (reported.has(id)) continue;
          reported.add(id);
          faults.push({ check: "fixed-cover", what: `${describe(f)} covers ${describe(c)}${where}`, at: round(o) });
        }
      }
    };
    probe("");
    for (const s of scrollers) {
      const start = s.scrollTop;
      const end = s.scrollHeight - s.clientHeight;
      for (const [label, to] of [
        ["middle", Math.round(end / 2)],
        ["end", end],
      ]) {
        s.scrollTop = to;
        probe(` (${describe(s)} scrolled to the ${label})`);
      }
      s.scrollTop = start;
    }
  }

  // --- (glued) texts of two elements run together: "middleHands-on", "works.102". ---
  if (checks.has("glued")) {
    const ends = /[\p{L}\p{N}.,:;!?)]$/u;
    const starts = /^[\p{L}\p{N}(]/u;
    for (let i = 1; i < runs.length; i++) {
      const a = runs[i - 1];
      const b = runs[i];
      if (a.el === b.el || !ends.test(a.node.data) || !starts.test(b.node.data)) continue;
      const gap = b.first.left - a.last.right;
      const sameLine =
        Math.min(a.last.bottom, b.first.bottom) - Math.max(a.last.top, b.first.top) > 0.5 * Math.min(height(a.last), height(b.first));
      if (!sameLine || gap < -1 || gap >= 1.5) continue;
      if (excepted("glued", a.el, b.el)) continue;
      const tail = a.node.data.trim().slice(-12);
      const head = b.node.data.trim().slice(0, 12);
      faults.push({
        check: "glued",
        what: `${describe(a.el)} runs into ${describe(b.el)} ("${tail}${head}")`,
        at: round({ ...a.last, right: b.first.right }),
      });
    }
  }

  // --- single-line fields the height of a text area. ---
  if (checks.has("field")) {
    const SINGLE_LINE =
      "input:not([type]), input[type='text'], input[type='password'], input[type='email'], input[type='search'], input[type='url'], input[type='tel'], input[type='number']";
    for (const field of document.querySelectorAll(SINGLE_LINE)) {
      if (!visible(field) || excepted("field", field)) continue;
      const r = field.getBoundingClientRect();
      const size = parseFloat(style(field).fontSize) || 16;
      if (r.height > 4 * size) {
        faults.push({
          check: "field",
          what: `${describe(field)} is one line of ${Math.round(size)}px text in a box ${Math.round(r.height)}px tall`,
          at: round(box(r)),
        });
      }
    }
  }

  // --- The centre panel's share of its column, words broken without need, figures before the
  // first state. Each rule in its own function: the part of the window it reads, its faults.

  /** The dashboard's centre panel keeps half its column, never under 240px, and the column ends in the window. */
  const centreHeightFaults = () => {
    const centre = document.querySelector("[data-testid='center-panel']");
    const column = centre?.parentElement;
    if (!centre || !column || !visible(centre)) return [];
    const found = [];
    const own = centre.getBoundingClientRect();
    const whole = column.getBoundingClientRect();
    const goal = Math.max(CENTRE_MIN_HEIGHT, Math.ceil(CENTRE_SHARE * whole.height));
    if (own.height + 0.5 < goal && !excepted("centre-height", centre)) {
      found.push({
        check: "centre-height",
        what: `the centre panel is ${Math.round(own.height)}px tall in a column of ${Math.round(whole.height)}px (at least ${goal}px wanted)`,
        at: round(box(own)),
      });
    }
    const last = column.lastElementChild;
    if (last && visible(last) && last.getBoundingClientRect().bottom > innerHeight + 1 && !excepted("centre-height", last)) {
      found.push({ check: "centre-height", what: `${describe(last)} ends below the window`, at: round(box(last.getBoundingClientRect())) });
    }
    return found;
  };

  /** The centre column keeps its minimum width beside the right column, which stays in the window. */
  const columnClampFaults = () => {
    const centre = document.querySelector("[data-testid='center-panel']");
    const column = centre?.parentElement;
    if (!centre || !column || !visible(centre)) return [];
    const found = [];
    const own = column.getBoundingClientRect();
    if (own.width + 0.5 < CENTRE_MIN_WIDTH && !excepted("column-clamp", column)) {
      found.push({
        check: "column-clamp",
        what: `the centre column is ${Math.round(own.width)}px wide (at least ${CENTRE_MIN_WIDTH}px wanted)`,
        at: round(box(own)),
      });
    }
    const right = document.querySelector("aside[aria-label='Right column']");
    if (right && visible(right) && right.getBoundingClientRect().right > innerWidth + 1 && !excepted("column-clamp", right)) {
      found.push({
        check: "column-clamp",
        what: `${describe(right)} runs out of the window`,
        at: round(box(right.getBoundingClientRect())),
      });
    }
    return found;
  };

  /** The prompt's text field keeps room for a line of text. */
  const promptWidthFaults = () =>
    [...document.querySelectorAll("input[aria-label='Prompt']")].flatMap((field) => {
      if (!visible(field) || excepted("prompt-width", field)) return [];
      const own = field.getBoundingClientRect();
      if (own.width + 0.5 >= PROMPT_MIN_WIDTH) return [];
      return [
        {
          check: "prompt-width",
          what: `the prompt field is ${Math.round(own.width)}px wide (at least ${PROMPT_MIN_WIDTH}px wanted)`,
          at: round(box(own)),
        },
      ];
    });

  /**
   * A word split over two lines though it would fit whole in half of the box it stands in: it
   * was broken by a break-anywhere rule on a squeezed element, not because it had no room. (A
   * word near its box's width, a long name or path, may need the break in a narrow column.)
   */
  const brokenWordFaults = () => {
    const WORD = /[\p{L}\p{N}][\p{L}\p{N}\p{M}'’]*[\p{L}\p{N}\p{M}]/gu;
    // Scripts written without spaces break between any two characters.
    const UNSPACED = /[\p{Script=Han}\p{Script=Hiragana}\p{Script=Katakana}\p{Script=Thai}\p{Script=Lao}\p{Script=Khmer}]/u;
    const found = [];
    const room = new Map();
    /**
     * The content width of the nearest box the owner sees around `el` that is not a table cell
     * nor an item of a flex or grid line: those get what their siblings leave, and a word
     * squeezed in one has the room of the box that lays them out.
     */
    const roomOf = (el) => {
      if (room.has(el)) return room.get(el);
      let width = document.documentElement.clientWidth;
      for (let a = el; a && a !== document.body; a = a.parentElement) {
        const s = style(a);
        const shared = a.parentElement && /(flex|grid)$/.test(style(a.parentElement).display);
        if (s.display === "table-cell" || shared || !hasBox(a)) continue;
        width = a.clientWidth - parseFloat(s.paddingLeft) - parseFloat(s.paddingRight);
        break;
      }
      room.set(el, width);
      return width;
    };
    for (const { node, el, first, last } of runs) {
      if (last.top < first.top + height(first) / 2) continue;
      if (excepted("broken-word", el)) continue;
      const range = document.createRange();
      for (const match of node.data.matchAll(WORD)) {
        if (UNSPACED.test(match[0])) continue;
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const parts = [...range.getClientRects()].filter((r) => r.width >= 1 && r.height >= 1);
        if (parts.length < 2 || parts[parts.length - 1].top < parts[0].top + parts[0].height / 2) continue;
        // The word's room is judged by the whole run it stands in up to the spaces around it
        // (a word inside a long token, "onerror=\"document.title='owned'\"", breaks with it).
        let start = match.index;
        let end = match.index + match[0].length;
        while (start > 0 && !/\s/u.test(node.data[start - 1])) start--;
        while (end < node.data.length && !/\s/u.test(node.data[end])) end++;
        range.setStart(node, start);
        range.setEnd(node, end);
        const wide = [...range.getClientRects()].reduce((sum, r) => sum + r.width, 0);
        if (wide > roomOf(el) / 2) continue;
        found.push({
          check: "broken-word",
          what: `${describe(el)} breaks "${match[0].slice(0, 30)}" over two lines though its box is ${Math.round(roomOf(el))}px wide`,
          at: round(box(parts[0])),
        });
        break;
      }
    }
    return found;
  };

  /** Before the first state is in, every figure on screen is one the daemon did not give. */
  const earlyFigureFaults = () =>
    runs
      .filter(({ node, el }) => /\p{Nd}/u.test(node.data) && !excepted("before-state", el))
      .map(({ node, el, first }) => ({
        check: "before-state",
        what: `${describe(el)} shows "${node.data.trim().slice(0, 30)}" before the first state arrived`,
        at: round(first),
      }));

  // --- endless animations that lay out more than their own small box. ---
  const endlessMotionFaults = () => {
    // Properties whose change only paints again what is already laid out.
    const PAINT_ONLY = new Set(["opacity", "color", "backgroundColor", "fill", "stroke", "fillOpacity", "strokeOpacity"]);
    const KEYFRAME_KEYS = new Set(["offset", "computedOffset", "easing", "composite"]);
    // What may be drawn again at each step: a small box (a dot, a sparkline), or the window
    // of what moves (a strip scrolling through it) with its border.
    const SMALL_AREA = 128 * 128;
    const BORDER_PX = 16;
    const keepsLayout = (el) => {
      if (el.tagName.toLowerCase() === "svg" && !(el.parentElement instanceof SVGElement)) return true;
      const contain = style(el).contain;
      return contain === "strict" || (/\bsize\b/.test(contain) && /\blayout\b/.test(contain));
    };
    const out = [];
    for (const animation of document.getAnimations()) {
      const effect = animation.effect;
      if (effect?.getComputedTiming?.().iterations !== Infinity || !effect.target) continue;
      const target = effect.target;
      if (!visible(target) || excepted("endless-motion", target)) continue;
      const changed = [...new Set(effect.getKeyframes().flatMap((k) => Object.keys(k)))].filter(
        (key) => !KEYFRAME_KEYS.has(key) && !PAINT_ONLY.has(key),
      );
      if (changed.length === 0) continue;
      // A pseudo-element is laid out inside the element that carries it.
      let holder = effect.pseudoElement ? target : target.parentElement;
      while (holder && !keepsLayout(holder)) holder = holder.parentElement;
      const r = holder?.getBoundingClientRect();
      const own = target.getBoundingClientRect();
      if (r && (r.width * r.height <= SMALL_AREA || (r.width <= own.width + BORDER_PX && r.height <= own.height + BORDER_PX))) continue;
      const name = `${describe(target)}${effect.pseudoElement ?? ""}`;
      out.push({
        check: "endless-motion",
        what: `${name} animates ${changed.join(", ")} (${animation.animationName ?? "an animation"}) ${
          holder ? `inside ${describe(holder)}, ${round(box(r))}` : "with no box that keeps its layout around it"
        }`,
        at: round(box(own)),
      });
    }
    return out;
  };

  if (checks.has("centre-height")) faults.push(...centreHeightFaults());
  if (checks.has("column-clamp")) faults.push(...columnClampFaults());
  if (checks.has("prompt-width")) faults.push(...promptWidthFaults());
  if (checks.has("endless-motion")) faults.push(...endlessMotionFaults());
  if (checks.has("broken-word")) faults.push(...brokenWordFaults());
  if (checks.has("before-state")) faults.push(...earlyFigureFaults());

  // --- (d) the tooltips shown now (the caller hovers their trigger first). ---
  if (checks.has("tooltip")) {
    const trigger = options.trigger != null ? document.querySelectorAll("[data-tooltip-trigger]")[options.trigger] : null;
    const tips = [...document.querySelectorAll("[role='tooltip']")].filter((el) => el.getClientRects().length > 0);
    const name = trigger ? describe(trigger) : "the hovered element";
    if (tips.length === 0 || !tips.some(visible)) {
      faults.push({ check: "tooltip", what: `hovering ${name} shows no visible tooltip` });
    }
    for (const tip of tips.filter(visible)) {
      if (excepted("tooltip", tip, trigger)) continue;
      const r = box(tip.getBoundingClientRect());
      const seen = intersect(r, clipRect(tip));
      if (area(seen) < area(r) - 1) {
        faults.push({ check: "tooltip", what: `the tooltip of ${name} is clipped (${round(seen)} of ${round(r)} shows)` });
      }
    }
  }
  return faults;
}

/**
 * Runs in the page: the images shown now that finished loading without a picture, once those
 * still loading have loaded or failed (a few seconds at most). Self-contained.
 */
async function collectBrokenImages(options) {
  const exceptions = options.exceptions ?? [];
  const shown = (img) => {
    if (typeof img.checkVisibility === "function") return img.checkVisibility({ opacityProperty: true, visibilityProperty: true });
    return img.getClientRects().length > 0;
  };
  const images = [...document.images].filter(shown);
  const settled = (img) =>
    img.complete
      ? undefined
      : new Promise((done) => {
          img.addEventListener("load", done, { once: true });
          img.addEventListener("error", done, { once: true });
        });
  await Promise.race([Promise.all(images.map(settled)), new Promise((done) => setTimeout(done, 3000))]);
  const faults = [];
  for (const img of images) {
    if (!img.isConnected || !shown(img) || !img.complete || img.naturalWidth > 0) continue;
    if (exceptions.some((x) => x.check === "image" && img.closest(x.selector))) continue;
    const r = img.getBoundingClientRect();
    const source = (img.currentSrc || img.getAttribute("src") || "no address").slice(0, 80);
    faults.push({
      check: "image",
      what: `img${img.alt ? ` "${img.alt.slice(0, 40)}"` : ""} is drawn broken (${source})`,
      at: `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`,
    });
  }
  return faults;
}

/**
 * Runs in the page: the open modal dialog (a modal <dialog>, or a shown element marked
 * aria-modal) and whether the focus is in it; null with none open. With `mark`, the element
 * that has the focus now is marked (to be given it back); with `restore`, it gets it back.
 * Self-contained.
 */
function modalFocus({ mark, restore, exceptions = [] } = {}) {
  const name = (el) => {
    if (!el) return "nothing";
    const label = el.getAttribute("aria-label") || (el.textContent || "").replace(/\s+/g, " ").trim();
    return `${el.tagName.toLowerCase()}${label ? ` "${label.slice(0, 40)}"` : ""}`;
  };
  const modal =
    document.querySelector("dialog:modal") ??
    [...document.querySelectorAll("[aria-modal='true']")].find((el) => el.getClientRects().length > 0) ??
    null;
  if (restore) {
    const marked = document.querySelector("[data-layout-focus-mark]");
    marked?.removeAttribute("data-layout-focus-mark");
    marked?.focus();
  }
  if (!modal || exceptions.some((x) => x.check === "modal-focus" && modal.closest(x.selector))) return null;
  const active = document.activeElement;
  if (mark) active?.setAttribute("data-layout-focus-mark", "");
  const focusable = modal.querySelectorAll(
    "a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex='-1'])",
  ).length;
  return {
    modal: name(modal),
    focused: name(active),
    inside: !!active && modal.contains(active),
    // The document itself (the engine's stop between the last control and the first) is no
    // place on the page behind.
    nowhere: !active || active === document.body || active === document.documentElement,
    focusable,
  };
}

/** The modal-focus check: Tab pressed round the open dialog's controls and once more. */
async function checkModalFocus(target, exceptions) {
  const start = await target.evaluate(modalFocus, { mark: true, exceptions });
  if (!start) return [];
  const faults = [];
  try {
    const presses = Math.min(30, start.focusable + 2);
    for (let i = 1; i <= presses; i++) {
      await target.pressKey("Tab");
      const now = await target.evaluate(modalFocus, { exceptions });
      if (!now || now.inside || now.nowhere) continue;
      faults.push({
        check: "modal-focus",
        what: `after ${i} Tab${i === 1 ? "" : "s"} the focus is on ${now.focused}, behind the open ${now.modal}`,
      });
      break;
    }
  } finally {
    await target.evaluate(modalFocus, { restore: true });
  }
  return faults;
}

/** The checks that look at images and the keyboard rather than at boxes. */
async function checkImagesAndFocus(target, checks, exceptions) {
  const faults = [];
  if (checks.includes("image")) faults.push(...(await target.evaluate(collectBrokenImages, { exceptions })));
  if (checks.includes("modal-focus")) faults.push(...(await checkModalFocus(target, exceptions)));
  return faults;
}

/** The checks in order; the tooltip check runs per trigger. */
export const LAYOUT_CHECKS = [
  "overlap",
  "overflow",
  "fixed-cover",
  "glued",
  "field",
  "centre-height",
  "column-clamp",
  "prompt-width",
  "endless-motion",
  "broken-word",
  "image",
  "modal-focus",
];

/**
 * The check of a screen drawn before the page has its first state (the caller holds the
 * daemon's answers back): no figure may show.
 */
export const BEFORE_STATE_CHECKS = ["before-state"];

/**
 * Runs in the page: brings the `index`th tooltip trigger into view (centred, as a pointer
 * would find it, only when it is not in view already) and gives the middle of its first box.
 * Self-contained.
 */
function triggerPoint(index) {
  const trigger = document.querySelectorAll("[data-tooltip-trigger]")[index];
  if (!trigger) return null;
  if (typeof trigger.scrollIntoViewIfNeeded === "function") trigger.scrollIntoViewIfNeeded(true);
  else trigger.scrollIntoView({ block: "nearest", inline: "nearest" });
  const r = trigger.getClientRects()[0] ?? trigger.getBoundingClientRect();
  return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}

/** A Playwright page as the checker's target. */
export function forPage(page) {
  return {
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    // The pointer moved onto the trigger in two round trips: a locator's hover waits for the
    // element to hold still over several frames and hit-tests it first, many trips per trigger.
    // A trigger something else covers gets no pointer and shows no tooltip, which the check names.
    hoverTrigger: async (index) => {
      const point = await page.evaluate(triggerPoint, index);
      if (point) await page.mouse.move(point.x, point.y);
    },
    unhover: () => page.mouse.move(0, 0),
    pressKey: (key) => page.keyboard.press(key),
  };
}

/** A WebDriver session (the real window) as the checker's target. */
export function forSession(session) {
  return {
    evaluate: (fn, arg) => session.executeAsync(fn, arg),
    hoverTrigger: (index) => againIfStale(async () => session.hover((await session.findAll("[data-tooltip-trigger]"))[index])),
    unhover: () => againIfStale(async () => session.hover(await session.find("body"))),
    pressKey: (key) => session.pressKey(key),
  };
}

/**
 * Runs `step` again (a few times) when the driver reports a stale element: the page redraws
 * on every state update, so a node found a moment ago may have been replaced.
 */
async function againIfStale(step, tries = 4) {
  for (let attempt = 1; ; attempt++) {
    try {
      return await step();
    } catch (error) {
      if (error?.error !== "stale element reference" || attempt >= tries) throw error;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
}

/** How long a hovered trigger may take to draw its tooltip (a loaded machine is slow to). */
const TOOLTIP_WAIT_MS = 3000;

/** Resolves once a tooltip with a box is on the page, or after `limit` ms: the page draws a
 *  hovered trigger's tooltip a render or two later, and the check judges what is shown then. */
function untilTooltipDrawn(limit) {
  const start = performance.now();
  const drawn = () =>
    [...document.querySelectorAll("[role='tooltip']")].some((tip) => {
      const r = tip.getBoundingClientRect();
      return r.width > 0 && r.height > 0;
    });
  return new Promise((resolve) => {
    const look = () => (drawn() || performance.now() - start > limit ? resolve(true) : requestAnimationFrame(look));
    look();
  });
}

/**
 * The layout faults of the screen shown now, and of every hover tooltip it offers (unless
 * `tooltips` is false). Each fault: {check, what, at}.
 */
export async function checkLayout(target, { checks = LAYOUT_CHECKS, tooltips = true, exceptions = LAYOUT_EXCEPTIONS } = {}) {
  const faults = await target.evaluate(collectLayoutFaults, { checks, exceptions });
  faults.push(...(await checkImagesAndFocus(target, checks, exceptions)));
  if (!tooltips) return faults;
  // The triggers that can be hovered, found in one round trip to the page.
  const triggers = await target.evaluate(() => {
    // Behind an open modal dialog nothing can be hovered.
    const modal = document.querySelector("dialog:modal");
    return [...document.querySelectorAll("[data-tooltip-trigger]")].flatMap((trigger, index) =>
      trigger.getClientRects().length > 0 && (!modal || modal.contains(trigger)) ? [index] : [],
    );
  });
  for (const i of triggers) {
    await target.hoverTrigger(i);
    await target.evaluate(untilTooltipDrawn, TOOLTIP_WAIT_MS);
    faults.push(...(await target.evaluate(collectLayoutFaults, { checks: ["tooltip"], exceptions, trigger: i })));
    await target.unhover();
  }
  return faults;
}

/** One line per fault, for an assertion message. */
export function formatFaults(faults) {
  return faults.map((f) => `${f.check}: ${f.what}${f.at ? ` at ${f.at}` : ""}`).join("\n");
}
