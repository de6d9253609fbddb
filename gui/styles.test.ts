// @vitest-environment node
// @vitest-environment node
// The style sheet's theme: one dark set of tokens on :root, and the wizard's own tokens.
import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";

const css = readFileSync(new URL("./styles.css", import.meta.url), "utf8");

function block(selector: string): Record<string, string> {
  const start = css.indexOf(`${selector} {`);
  const body = css.slice(css.indexOf("{", start) + 1, css.indexOf("\n}", start));
  return Object.fromEntries([...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((m) => [m[1], m[2].trim()]));
}

describe("style sheet", () => {
  it("defines the theme tokens once, dark only", () => {
    const root = block(":root");
    expect(Object.keys(root)).toHaveLength(33);
    expect(root["--background"]).toBe("oklch(13.5% 0.006 60)");
    expect(root["--primary"]).toBe("oklch(84% 0.13 205)");
    expect(root["--radius"]).toBe("0.5rem");
    expect(css).not.toMatch(/prefers-color-scheme/);
    // The engine's own controls (spin buttons, scroll bars) are drawn dark with it.
    expect(css.slice(css.indexOf(":root {"), css.indexOf("\n}", css.indexOf(":root {")))).toMatch(/^\s*color-scheme: dark;$/m);
  });

  it("gives the wizard its tokens and the three breakpoints", () => {
    const wizard = block(".wizard");
    expect(wizard["--mint"]).toBe("oklch(84% 0.13 205)");
    expect(wizard["--fw-deepseek"]).toBe("#4d6bfe");
    expect(wizard["--s8"]).toBe("64px");
    for (const query of ["(min-width: 901px) and (max-width: 1180px)", "(max-width: 900px)", "(max-width: 760px)"]) {
      expect(css).toContain(`@media ${query}`);
    }
  });
});
