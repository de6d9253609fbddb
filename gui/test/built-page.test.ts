// @vitest-environment node
import { mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { freshNativePageBuild } from "./built-page.mjs";

let root: string;
let gui: string;
let build: string;
const STAMPED = new Date("2026-01-02T03:04:05Z");

function file(path: string, at: Date) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, "");
  utimesSync(path, at, at);
}
const later = new Date(STAMPED.getTime() + 1_000);
const earlier = new Date(STAMPED.getTime() - 1_000);

beforeEach(() => {
  root = mkdtempSync(join(tmpdir(), "zelk-built-page-"));
  gui = join(root, "gui");
  build = join(root, "build");
  for (const source of ["main.tsx", "styles.css", "index.html", "package.json", "core/a.ts", "pages/b/c.tsx"])
    file(join(gui, source), earlier);
  file(join(build, "page", "client", "index.html"), STAMPED);
  file(join(build, "page-build.stamp"), STAMPED);
});
afterEach(() => rmSync(root, { recursive: true, force: true }));

describe("the native build's page", () => {
  it("is served when nothing it is built from changed after its stamp", () => {
    for (const other of ["core/a.test.ts", "pages/b/c.test.tsx", "e2e/x.ts", "node_modules/p/i.ts", "dist/client/i.css", "notes.md"]) {
      file(join(gui, other), later);
    }
    expect(freshNativePageBuild(gui, build)).toBe(join(build, "page", "client"));
  });

  it.each([
    "core/a.ts",
    "pages/b/c.tsx",
    "styles.css",
    "index.html",
    "package-lock.json",
    "vite.config.ts",
    "core/ui/icon.svg",
    "test/helper.ts",
  ])("is built again after a change to %s", (changed) => {
    file(join(gui, changed), later);
    expect(freshNativePageBuild(gui, build)).toBeNull();
  });

  it("is built again without a stamp or without its index", () => {
    rmSync(join(build, "page-build.stamp"));
    expect(freshNativePageBuild(gui, build)).toBeNull();
    file(join(build, "page-build.stamp"), STAMPED);
    rmSync(join(build, "page", "client", "index.html"));
    expect(freshNativePageBuild(gui, build)).toBeNull();
  });
});
