// The import-direction check, run through ESLint over a small planted tree (in a scratch
// folder, so the real lint never sees it) and over the page's own configuration. A plain Node
// test (`node --test`, the gui_lint_check test): ESLint's plugins load as Node loads them.

import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { ESLint } from "eslint";
import importPlugin from "eslint-plugin-import";
import tseslint from "typescript-eslint";
import assert from "node:assert/strict";
import { after, before, describe, it } from "node:test";
import { coreOrderZones, importDirectionConfig, importDirectionZones } from "./import-layers.mjs";

const RULE = "import/no-restricted-paths";
const CYCLE = "import/no-cycle";

// Each planted file: what it imports (on its second line), and whether the check must report it.
/** @type {[file: string, imports: string, reported: boolean][]} */
const PLANTED = [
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
  // core's own order: api and live under the store's records, the operating model, the tables,
  // the store, ui; the store's records under the operating model that the store holds.
  ["core/api/reads-store.ts", "../store/hooks", true],
  ["core/live/reads-model.ts", "../operating/model", true],
  ["core/store/state.ts", "../operating/model", false],
  ["core/operating/model.ts", "../store/records", false],
  ["core/operating/reads-state.ts", "../store/hooks", true],
  ["core/store/defaults.ts", "./hooks", true],
  ["core/tables/reads-model.ts", "../operating/model", false],
  ["core/operating/reads-tables.ts", "../tables/reads-model", true],
  ["core/store/hooks.ts", "../ui/kit", true],
  ["core/ui/uses-store.ts", "../store/hooks", false],
];
const LEAVES = ["pages/b/view.ts", "governance/y/view.ts", "app/shell.ts", "core/store/records.ts", "core/ui/kit.ts"];
// Two files that import each other, each reported by the cycle check.
const RING = [
  ["core/ui/ring-a.ts", "./ring-b"],
  ["core/ui/ring-b.ts", "./ring-a"],
];

let root;
let reports;

before(async () => {
  root = mkdtempSync(join(tmpdir(), "zelk-import-direction-"));
  const put = (file, text) => {
    mkdirSync(dirname(join(root, file)), { recursive: true });
    writeFileSync(join(root, file), text);
  };
  put("tsconfig.json", JSON.stringify({ compilerOptions: { module: "ESNext", moduleResolution: "bundler" } }));
  for (const file of LEAVES) put(file, "export const leaf = 1;\n");
  for (const [file, imports] of PLANTED) put(file, `// planted\nimport { leaf } from "${imports}";\nexport const uses = leaf;\n`);
  for (const [file, imports] of RING)
    put(file, `// planted\nimport { ring } from "${imports}";\nexport const ring = 1;\nexport const uses = ring;\n`);
  const eslint = new ESLint({
    cwd: root,
    overrideConfigFile: true,
    overrideConfig: [{ files: ["**/*.ts"], languageOptions: { parser: tseslint.parser } }, importDirectionConfig(root, importPlugin)],
  });
  const results = await eslint.lintFiles(["."]);
  reports = new Map(results.map((r) => [relative(root, r.filePath), r.messages]));
});

after(() => {
  if (root) rmSync(root, { recursive: true, force: true });
});

describe("the import direction", () => {
  for (const [file, imports, reported] of PLANTED) {
    it(`${file} importing ${imports}: reported ${reported}`, () => {
      const messages = reports.get(file) ?? [];
      const found = messages.filter((m) => m.ruleId === RULE);
      assert.deepEqual(
        messages.filter((m) => m.ruleId !== RULE),
        [],
      );
      if (reported) {
        assert.equal(found.length, 1);
        assert.equal(found[0].line, 2);
        assert.equal(found[0].severity, 2);
        assert.ok(found[0].message.includes(`"${imports}"`), found[0].message);
      } else {
        assert.deepEqual(found, []);
      }
    });
  }

  it("reports a ring of imports inside core on each of its files", () => {
    for (const [file, imports] of RING) {
      const found = (reports.get(file) ?? []).filter((m) => m.ruleId === CYCLE);
      assert.equal(found.length, 1, file);
      assert.equal(found[0].line, 2);
      assert.equal(found[0].severity, 2);
      assert.ok(found[0].message.includes("cycle"), `${file} importing ${imports}: ${found[0].message}`);
    }
  });

  it("makes every page and governance folder its own zone", () => {
    assert.deepEqual(
      importDirectionZones(root)
        .slice(coreOrderZones().length)
        .map((zone) => zone.target),
      ["./core", "./pages/a", "./pages/b", "./governance/x", "./governance/y", "./onboarding"],
    );
  });

  it("is part of the page's own lint configuration", async () => {
    const eslint = new ESLint({ cwd: import.meta.dirname });
    const check = async (file, text) => {
      const [result] = await eslint.lintText(text, { filePath: join(import.meta.dirname, file) });
      return result.messages.filter((m) => m.ruleId === RULE).map((m) => m.line);
    };
    assert.deepEqual(await check("core/planted.ts", 'export {};\nimport "../pages/today";\n'), [2]);
    assert.deepEqual(await check("pages/today/planted.ts", 'export {};\nimport "../live";\n'), [2]);
    assert.deepEqual(await check("pages/today/planted.ts", 'export {};\nimport "../../core/guards";\n'), []);
    assert.deepEqual(await check("core/operating/planted.ts", 'export {};\nimport "../store/hooks";\n'), [2]);
    assert.deepEqual(await check("core/operating/planted.ts", 'export {};\nimport "../store/records";\n'), []);
  });
});
