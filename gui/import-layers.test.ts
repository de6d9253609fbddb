// @vitest-environment node
// The import-direction check, run through ESLint over a small planted tree (in a scratch
// folder, so the real lint never sees it) and over the page's own configuration.

import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { ESLint } from "eslint";
import importPlugin from "eslint-plugin-import";
import tseslint from "typescript-eslint";
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { importDirectionConfig, importDirectionZones } from "./import-layers.mjs";

const RULE = "import/no-restricted-paths";

// Each planted file: what it imports (on its second line), and whether the check must report it.
const PLANTED: [file: string, imports: string, reported: boolean][] = [
  ["core/view-model.ts", "../pages/b/view", true],
  ["core/store.ts", "../app/shell", true],
  ["core/uses-core.ts", "./view-model", false],
  ["pages/a/view.ts", "../b/view", true],
  ["pages/a/shell-bar.ts", "../../app/shell", true],
  ["pages/a/own-part.ts", "./view", false],
  ["pages/a/shared.ts", "../../core/view-model", false],
  ["governance/x/view.ts", "../../pages/a/view", true],
  ["governance/x/sibling.ts", "../y/view", true],
  ["onboarding/step.ts", "../governance/x/view", true],
  ["app/routes.ts", "../pages/a/view", false],
  ["app/also.ts", "../onboarding/step", false],
];
const LEAVES = ["pages/b/view.ts", "governance/y/view.ts", "app/shell.ts"];

let root: string;
let reports: Map<string, ESLint.LintResult["messages"]>;

beforeAll(async () => {
  root = mkdtempSync(join(tmpdir(), "zelk-import-direction-"));
  const put = (file: string, text: string) => {
    mkdirSync(dirname(join(root, file)), { recursive: true });
    writeFileSync(join(root, file), text);
  };
  put("tsconfig.json", JSON.stringify({ compilerOptions: { module: "ESNext", moduleResolution: "bundler" } }));
  for (const file of LEAVES) put(file, "export const leaf = 1;\n");
  for (const [file, imports] of PLANTED) put(file, `// planted\nimport { leaf } from "${imports}";\nexport const uses = leaf;\n`);
  const eslint = new ESLint({
    cwd: root,
    overrideConfigFile: true,
    overrideConfig: [{ files: ["**/*.ts"], languageOptions: { parser: tseslint.parser } }, importDirectionConfig(root, importPlugin)],
  });
  const results = await eslint.lintFiles(["."]);
  reports = new Map(results.map((r) => [relative(root, r.filePath), r.messages]));
}, 60_000);

afterAll(() => {
  if (root) rmSync(root, { recursive: true, force: true });
});

describe("the import direction", () => {
  it.each(PLANTED)("%s importing %s: reported %s", (file, imports, reported) => {
    const found = (reports.get(file) ?? []).filter((m) => m.ruleId === RULE);
    expect(reports.get(file)?.filter((m) => m.ruleId !== RULE)).toEqual([]);
    if (reported) {
      expect(found).toHaveLength(1);
      expect(found[0]).toMatchObject({ line: 2, severity: 2 });
      expect(found[0].message).toContain(`"${imports}"`);
    } else {
      expect(found).toEqual([]);
    }
  });

  it("makes every page and governance folder its own zone", () => {
    expect(importDirectionZones(root).map((zone) => zone.target)).toEqual([
      "./core",
      "./pages/a",
      "./pages/b",
      "./governance/x",
      "./governance/y",
      "./onboarding",
    ]);
  });

  it("is part of the page's own lint configuration", async () => {
    const eslint = new ESLint({ cwd: import.meta.dirname });
    const check = async (file: string, text: string) => {
      const [result] = await eslint.lintText(text, { filePath: join(import.meta.dirname, file) });
      return result.messages.filter((m) => m.ruleId === RULE).map((m) => m.line);
    };
    expect(await check("core/planted.ts", 'export {};\nimport "../pages/today";\n')).toEqual([2]);
    expect(await check("pages/today/planted.ts", 'export {};\nimport "../live";\n')).toEqual([2]);
    expect(await check("pages/today/planted.ts", 'export {};\nimport "../../core/guards";\n')).toEqual([]);
  }, 60_000);
});
