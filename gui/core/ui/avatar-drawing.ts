// The avatar the page draws itself when the avatar service's picture cannot be had (the
// desktop window's policy refuses it, or the machine is offline): a small picture made only
// from the seed and the style, so the same name always gets the same face.
//   "pixel-art"  a mirrored 8 × 8 pixel grid
//   "toon-head"  a simple face: head, hair, eyes, mouth
//   any other    the seed's initials

export type AvatarShape =
  | { kind: "rect"; x: number; y: number; width: number; height: number; fill: string }
  | { kind: "circle"; cx: number; cy: number; r: number; fill: string }
  | { kind: "path"; d: string; fill: string; stroke?: string; strokeWidth?: number }
  | { kind: "text"; text: string; fill: string };

export interface AvatarDrawing {
  /** Drawn on a 64 × 64 square, clipped to a circle. */
  background: string;
  shapes: AvatarShape[];
}

export const AVATAR_SIZE = 64;

/** 32-bit FNV-1a over the text's UTF-16 code units. */
export function hashText(text: string): number {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return hash >>> 0;
}

/** A small deterministic random source (mulberry32) answering numbers in [0, 1). */
export function randomFrom(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const hsl = (hue: number, saturation: number, lightness: number) => `hsl(${Math.round(hue)} ${saturation}% ${lightness}%)`;

const SKIN = ["#f5d0b5", "#e8b48f", "#c98e63", "#a06a43", "#6e4529"];
const HAIR = ["#2b1d14", "#5a3a22", "#a86b32", "#d9a441", "#8b8f99", "#b0413e", "#3a3f8f"];

function pixelArt(next: () => number): AvatarDrawing {
  const hue = next() * 360;
  const ink = hsl(hue, 62, 62);
  const shapes: AvatarShape[] = [];
  const cell = AVATAR_SIZE / 8;
  for (let row = 0; row < 8; row++) {
    for (let col = 0; col < 4; col++) {
      if (next() < 0.5) continue;
      for (const c of [col, 7 - col]) shapes.push({ kind: "rect", x: c * cell, y: row * cell, width: cell, height: cell, fill: ink });
    }
  }
  return { background: hsl(hue + 180, 25, 18), shapes };
}

function toonHead(next: () => number): AvatarDrawing {
  const background = hsl(next() * 360, 45, 32);
  const skin = SKIN[Math.floor(next() * SKIN.length)];
  const hair = HAIR[Math.floor(next() * HAIR.length)];
  const hairStyle = Math.floor(next() * 3);
  const smile = next() < 0.7;
  const hairPaths = [
    "M14 34 C14 14 50 14 50 34 C44 26 20 26 14 34 Z",
    "M13 38 C10 12 54 12 51 38 L47 30 C40 22 24 22 17 30 Z",
    "M16 30 C20 12 44 12 48 30 C40 24 36 20 30 24 C26 27 20 27 16 30 Z",
  ];
  return {
    background,
    shapes: [
      { kind: "circle", cx: 32, cy: 36, r: 18, fill: skin },
      { kind: "path", d: hairPaths[hairStyle], fill: hair },
      { kind: "circle", cx: 25.5, cy: 37, r: 2.4, fill: "#1d1a22" },
      { kind: "circle", cx: 38.5, cy: 37, r: 2.4, fill: "#1d1a22" },
      smile
        ? { kind: "path", d: "M26 44 Q32 50 38 44", fill: "none", stroke: "#1d1a22", strokeWidth: 2.2 }
        : { kind: "path", d: "M27 46 L37 46", fill: "none", stroke: "#1d1a22", strokeWidth: 2.2 },
    ],
  };
}

/** Up to two initials: the first letter of the first two words (split at spaces, "-" and "_"). */
export function initialsOf(seed: string): string {
  const letters = seed
    .split(/[\s_-]+/u)
    .map((word) => word.match(/\p{L}|\p{N}/u)?.[0] ?? "")
    .filter(Boolean);
  return letters.slice(0, 2).join("").toLocaleUpperCase() || "?";
}

function initials(seed: string, next: () => number): AvatarDrawing {
  return { background: hsl(next() * 360, 40, 34), shapes: [{ kind: "text", text: initialsOf(seed), fill: "#f4f5f7" }] };
}

export function drawAvatar(seed: string, style: string): AvatarDrawing {
  const next = randomFrom(hashText(`${style}\u0000${seed}`));
  if (style === "pixel-art") return pixelArt(next);
  if (style === "toon-head") return toonHead(next);
  return initials(seed, next);
}

/** The shapes to draw: each run of squares and rectangles of one colour as one path of all of
 *  them (a pixel-art face of up to 64 cells is then one element, not 64 to build and lay out);
 *  every other shape, and the order of the runs, as given. */
export function shapesToDraw(shapes: readonly AvatarShape[]): AvatarShape[] {
  const drawn: AvatarShape[] = [];
  // The path of the run of rectangles drawn last, while nothing else followed it.
  let run: Extract<AvatarShape, { kind: "path" }> | null = null;
  for (const shape of shapes) {
    if (shape.kind !== "rect") {
      drawn.push(shape);
      run = null;
      continue;
    }
    const part = `M${shape.x} ${shape.y}h${shape.width}v${shape.height}h${-shape.width}z`;
    if (run && run.fill === shape.fill) run.d += part;
    else {
      run = { kind: "path", d: part, fill: shape.fill };
      drawn.push(run);
    }
  }
  return drawn;
}
