// @vitest-environment node
// The page's style sheets: one dark set of tokens on :root; the wizard's own sheet with its
// tokens and breakpoints, taken in after the page's rules; the one utility daemon text wraps with.
import { readdirSync, readFileSync } from "node:fs";
import { dirname, join, sep } from "node:path";
import { fileURLToPath } from "node:url";
import { describe, expect, it } from "vitest";

const here = dirname(fileURLToPath(import.meta.url));
const css = readFileSync(new URL("./styles.css", import.meta.url), "utf8");
const wizardCss = readFileSync(new URL("./onboarding/wizard/wizard.css", import.meta.url), "utf8");

function block(sheet: string, selector: string): Record<string, string> {
  const start = sheet.indexOf(`${selector} {`);
  const body = sheet.slice(sheet.indexOf("{", start) + 1, sheet.indexOf("\n}", start));
  return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));
}

/** The sheet without its comments, each rule or statement's first line trimmed. */
function statements(sheet: string): string[] {
  return sheet
    .replace(/\/\*[\s\S]*?\*\//g, "")
    .split("\n")
    .filter((line) => line.trim() !== "" && !/^\s/.test(line) && line !== "}");
}

describe("style sheet", () => {
  it("defines the theme tokens once, dark only", () => {
    const root = block(css, ":root");
    expect(Object.keys(root)).toHaveLength(33);
    expect(root["--background"]).toBe("oklch(13.5% 0.006 60)");
    expect(root["--primary"]).toBe("oklch(84% 0.13 205)");
    expect(root["--radius"]).toBe("0.5rem");
    for (const sheet of [css, wizardCss]) expect(sheet).not.toMatch(/prefers-color-scheme/);
    // The engine's own controls (spin buttons, scroll bars) are drawn dark with it.
    expect(css.slice(css.indexOf(":root {"), css.indexOf("\n}", css.indexOf(":root {")))).toMatch(/^\s*color-scheme: dark;$/m);
  });

  it("takes the wizard's sheet in last, so that its rules stay after the page's own outside the layers", () => {
    // The utility framework inlines the import where it stands; anywhere earlier, a page rule of
    // the same weight (the brand lock-up's, say) would win over the wizard's.
    const all = statements(css);
    expect(all.filter((line) => line.startsWith("@import"))).toEqual([
      '@import "tailwindcss";',
      '@import "./onboarding/wizard/wizard.css";',
    ]);
    expect(all.at(-1)).toBe('@import "./onboarding/wizard/wizard.css";');
  });

  it("names in every animation keyframes that one of the two sheets defines", () => {
    // The wizard's beacon pings with the page's status-ping frames.
    const both = css + wizardCss;
    const defined = new Set([...both.matchAll(/@keyframes ([\w-]+)/g)].map((m) => m[1]));
    const named = [...both.matchAll(/\banimation: ([\w-]+)/g)].map((m) => m[1]);
    expect(named.filter((name) => !defined.has(name))).toEqual([]);
  });

  it("gives the wizard its tokens and the three breakpoints", () => {
    const wizard = block(wizardCss, ".wizard");
    expect(wizard["--mint"]).toBe("oklch(84% 0.13 205)");
    expect(wizard["--fw-deepseek"]).toBe("#4d6bfe");
    expect(wizard["--s8"]).toBe("64px");
    for (const query of ["(min-width: 901px) and (max-width: 1180px)", "(max-width: 900px)", "(max-width: 760px)"]) {
      expect(wizardCss).toContain(`@media ${query}`);
    }
    // Every rule of the wizard's is its own: under .wizard, or on the root while the preview is resized.
    for (const line of statements(wizardCss).filter((l) => !l.startsWith("@"))) {
      expect(line).toMatch(/^(\.wizard\b|:root\.wz-resizing-teaser)/);
    }
  });
});

describe("daemon text", () => {
  /** The page's own sources (tests and the browser walks aside), relative to gui/. */
  function pageSources(): string[] {
    const skip = new Set(["node_modules", "dist", "e2e", "test"]);
    return (readdirSync(here, { recursive: true }) as string[]).filter(
      (path) => /\.(tsx|ts)$/.test(path) && !/\.test\.tsx?$/.test(path) && !skip.has(path.split(sep)[0]),
    );
  }

  it("wraps through the one utility, never beside a class that would win over it", () => {
    // `break-words` and the framework's own wrapping classes come later in the built sheet than
    // `daemon-text`: on one element they would undo its wrapping anywhere.
    const faults: string[] = [];
    for (const path of pageSources()) {
      const source = readFileSync(join(here, path), "utf8");
      for (const [n, line] of source.split("\n").entries()) {
        if (/\[overflow-wrap:anywhere\]|\bwrap-anywhere\b/.test(line)) faults.push(`${path}:${n + 1}: a hand-written wrap`);
        if (/\bdaemon-text\b/.test(line) && /\b(?:break-words|wrap-break-word)\b/.test(line))
          faults.push(`${path}:${n + 1}: daemon-text beside break-words`);
      }
    }
    expect(pageSources().length).toBeGreaterThan(100);
    expect(faults).toEqual([]);
  });
});
