// The include-direction check over small planted trees and over a copy of the real one.
// Scratch trees go under ZELK_INCLUDE_CHECK_SCRATCH (a folder of the build), else a
// temporary folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { after, describe, it } from "node:test";
import { fileURLToPath } from "node:url";

import { checkTree, reachableLayers, report } from "../check-includes.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const checker = path.join(here, "..", "check-includes.mjs");
const repository = path.resolve(here, "../../..");
const scratchBase = process.env.ZELK_INCLUDE_CHECK_SCRATCH ?? os.tmpdir();
mkdirSync(scratchBase, { recursive: true });
const scratch = mkdtempSync(path.join(scratchBase, "include-check-"));
after(() => rmSync(scratch, { recursive: true, force: true }));

let trees = 0;
function plantTree(files) {
  const root = path.join(scratch, `tree-${++trees}`);
  for (const [file, text] of Object.entries(files)) {
    mkdirSync(path.dirname(path.join(root, file)), { recursive: true });
    writeFileSync(path.join(root, file), text);
  }
  return root;
}

// The planted trees are checked in this process (a program per tree costs a Node start-up
// each); the real tree and its planted copy go through the program itself.
const checkInProcess = (root) => report(checkTree(root));

function runChecker(root) {
  try {
    return { status: 0, output: execFileSync(process.execPath, [checker, root], { encoding: "utf8" }) };
  } catch (failed) {
    return { status: failed.status, output: failed.stdout };
  }
}

// The shared files every planted tree holds, so each include below names a real file.
const BASE = {
  "src/lib/result.hpp": "#pragma once\n",
  "src/state/app.hpp": '#pragma once\n#include "lib/result.hpp"\n',
  "src/app/run.hpp": "#pragma once\n",
  "src/ipc/daemon_client.hpp": "#pragma once\n",
  "src/daemon/start.hpp": "#pragma once\n",
  "src/commands/common/disk_writer.hpp": "#pragma once\n",
  "config/app_config.hpp": "#pragma once\n",
};

describe("include directions in a planted tree", () => {
  const cases = [
    { why: "down to the foundation", file: "src/broadcast/poller.hpp", include: "lib/result.hpp", fault: false },
    { why: "down several layers at once", file: "src/app/setup.hpp", include: "lib/result.hpp", fault: false },
    { why: "within its own layer", file: "src/lib/home.hpp", include: "lib/result.hpp", fault: false },
    { why: "a sub-folder of its own layer", file: "src/commands/onboarding/tree.hpp", include: "state/app.hpp", fault: false },
    { why: "beside itself, without a folder", file: "src/lib/home.hpp", include: "result.hpp", fault: false },
    { why: "a generated header not in the tree", file: "src/shell/scheme.cpp", include: "embedded_assets.hpp", fault: false },
    { why: "up from the foundation", file: "src/lib/home.hpp", include: "state/app.hpp", fault: true },
    { why: "up into the wiring", file: "src/commands/command_body.hpp", include: "app/run.hpp", fault: true },
    { why: "sideways between two peers", file: "src/daemon/start.cpp", include: "ipc/daemon_client.hpp", fault: true },
    { why: "up through a relative path", file: "src/lib/home.cpp", include: "../app/run.hpp", fault: true },
    { why: "a neutral layer up into its parent", file: "src/commands/common/lower_and_trim.hpp", include: "state/app.hpp", fault: true },
    { why: "the configuration up into the desktop layer", file: "config/app_config.cpp", include: "src/app/run.hpp", fault: true },
  ];
  for (const { why, file, include, fault } of cases) {
    it(`${fault ? "fails" : "passes"}: ${why}`, () => {
      const line = `#include "${include}"`;
      const root = plantTree({ ...BASE, [file]: `// ${why}\n#include <string>\n${line}\n` });
      const { status, output } = checkInProcess(root);
      if (!fault) {
        assert.equal(status, 0, output);
        return;
      }
      assert.equal(status, 1);
      assert.match(output, new RegExp(`^${file.replaceAll(".", "\\.")}:3: #include "${include.replaceAll(".", "\\.")}"$`, "m"));
      assert.match(output, /nothing below includes from above/);
    });
  }

  it("ignores an include in a comment line and angle-bracket includes", () => {
    const root = plantTree({ ...BASE, "src/lib/home.hpp": '// #include "app/run.hpp" was here\n#include <app/run.hpp>\n' });
    assert.deepEqual(checkTree(root), []);
  });

  it("fails on a file in a folder that is no layer", () => {
    const root = plantTree({ ...BASE, "src/newfolder/thing.cpp": '#include "lib/result.hpp"\n' });
    const { status, output } = checkInProcess(root);
    assert.equal(status, 1);
    assert.match(output, /^src\/newfolder\/thing\.cpp:\n\s+the file lies in no layer/m);
  });
});

describe("the table of layers", () => {
  const cases = [
    { why: "a use of an unknown layer", layers: [{ layer: "a", uses: ["b"] }], error: /a uses b, which is not a layer/ },
    {
      why: "arrows in a circle",
      layers: [
        { layer: "a", uses: ["b"] },
        { layer: "b", uses: ["a"] },
      ],
      error: /layers in a circle/,
    },
  ];
  for (const { why, layers, error } of cases) it(`refuses ${why}`, () => assert.throws(() => reachableLayers(layers), error));

  it("lets the wiring reach the foundation and the foundation nothing else", () => {
    const reach = reachableLayers();
    assert.ok(reach.get("src/app").has("src/lib"));
    assert.deepEqual([...reach.get("src/lib")], ["src/lib"]);
  });
});

describe("the real tree", () => {
  it("holds the layers", () => {
    const { status, output } = runChecker(repository);
    assert.equal(status, 0, output);
  });

  it("fails on a wrong include planted in a copy of it, naming the line", () => {
    const root = path.join(scratch, "copy");
    for (const folder of ["src", "config"]) cpSync(path.join(repository, folder), path.join(root, folder), { recursive: true });
    const planted = path.join(root, "src/broadcast/poller.hpp");
    const lines = readFileSync(planted, "utf8").split("\n");
    const at = lines.findIndex((line) => line.startsWith('#include "'));
    lines.splice(at, 0, '#include "app/command_table.hpp"');
    writeFileSync(planted, lines.join("\n"));
    const { status, output } = runChecker(root);
    assert.equal(status, 1);
    assert.match(output, new RegExp(`^src/broadcast/poller\\.hpp:${at + 1}: #include "app/command_table\\.hpp"$`, "m"));
    assert.match(output, /^\s+src\/broadcast includes only from itself and src\/state/m);
    assert.equal(output.match(/^src\//gm).length, 1, output);
  });
});
