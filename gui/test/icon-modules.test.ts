// @vitest-environment node
import { describe, expect, it } from "vitest";
import { iconFiles, importIconsOneByOne } from "./icon-modules";

// The package's name put together, so that the transform under test (which the tests' own
// modules go through) does not rewrite the examples here.
const PKG = ["lucide", "react"].join("-");

const ENTRY = [
  `import * as index from './icons/index.mjs';`,
  `export { index as icons };`,
  `export { default as Check, default as CheckIcon, default as LucideCheck } from './icons/check.mjs';`,
  `export { default as Grid2x2, default as LucideGrid2x2 } from './icons/grid-2x2.mjs';`,
  `export { LucideProvider, useLucideContext } from './context.mjs';`,
  `export { default as createLucideIcon } from './createLucideIcon.mjs';`,
].join("\n");

describe("icon modules", () => {
  const files = iconFiles(ENTRY);

  it("finds each icon's names and module in the package's entry", () => {
    expect(Object.fromEntries(files)).toEqual({
      Check: "check",
      CheckIcon: "check",
      LucideCheck: "check",
      Grid2x2: "grid-2x2",
      LucideGrid2x2: "grid-2x2",
    });
  });

  it("imports each named icon from its own module, under its local name", () => {
    expect(importIconsOneByOne(`import { Check, Grid2x2 as Grid } from "${PKG}";\nuse(Check, Grid);`, files)).toBe(
      `import Check from "${PKG}/icons/check"; import Grid from "${PKG}/icons/grid-2x2";\nuse(Check, Grid);`,
    );
  });

  it("keeps the entry for names that are not icons", () => {
    expect(importIconsOneByOne(`import { LucideProvider, CheckIcon } from "${PKG}";`, files)).toBe(
      `import CheckIcon from "${PKG}/icons/check"; import { LucideProvider } from "${PKG}";`,
    );
    expect(importIconsOneByOne(`import { LucideProvider } from '${PKG}';`, files)).toBe(`import { LucideProvider } from '${PKG}';`);
  });

  it("keeps the lines below an import spread over several at their numbers", () => {
    const code = `import {\n  Check,\n  LucideGrid2x2,\n} from "${PKG}";\nconst line5 = 5;`;
    const changed = importIconsOneByOne(code, files);
    expect(changed.split("\n")).toHaveLength(5);
    expect(changed.split("\n")[4]).toBe("const line5 = 5;");
  });

  it("leaves other packages' imports alone", () => {
    const code = `import { Check } from "${PKG}-extra";\nimport { useState } from "react";`;
    expect(importIconsOneByOne(code, files)).toBe(code);
  });
});
