// Whether the native build's own production build of the page (<build>/page/client, stamped
// <build>/page-build.stamp when it was made) is as new as the page's sources: then the browser
// tests serve it instead of building the same page again at the head of their run. The sources
// are those the native build's page step depends on; any of them changed after the stamp, or no
// stamp, means a build of the tests' own.
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";

const SOURCE = /\.(ts|tsx|css|html|svg|png)$/;
const TEST = /\.test\.tsx?$/;
const NOT_SOURCES = new Set(["node_modules", "dist", "e2e"]);
const CONFIG = ["package.json", "package-lock.json", "vite.config.ts", "tsconfig.json"];

/** The latest change (ms) among the page's sources under `guiDir`. */
export function newestSourceChange(guiDir) {
  let newest = 0;
  const look = (dir, top) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      if (entry.isDirectory()) {
        if (!(top && NOT_SOURCES.has(entry.name))) look(join(dir, entry.name), false);
      } else if (entry.isFile() && SOURCE.test(entry.name) && !TEST.test(entry.name)) {
        newest = Math.max(newest, statSync(join(dir, entry.name)).mtimeMs);
      }
    }
  };
  look(guiDir, true);
  for (const name of CONFIG) newest = Math.max(newest, statSync(join(guiDir, name), { throwIfNoEntry: false })?.mtimeMs ?? 0);
  return newest;
}

/** `<build>/page/client` when its stamp is newer than every source of the page, else null. */
export function freshNativePageBuild(guiDir, buildDir) {
  const stamp = statSync(join(buildDir, "page-build.stamp"), { throwIfNoEntry: false });
  const client = join(buildDir, "page", "client");
  if (!stamp || !statSync(join(client, "index.html"), { throwIfNoEntry: false })) return null;
  return stamp.mtimeMs > newestSourceChange(guiDir) ? client : null;
}
