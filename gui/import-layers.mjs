// The page's import direction, as zones of `import/no-restricted-paths`: `core` imports no
// feature; each feature folder (every folder of `pages/` and `governance/`, and `onboarding`)
// imports neither another feature nor `app`. `app` may import them all: it mounts them.
// The feature folders are read from disk, so a new page folder is its own zone at once.

import { readdirSync } from "node:fs";
import { join } from "node:path";

/** The folders, under `root`, holding one feature each (`root` is the page's folder). */
export function featureFolders(root) {
  const inside = (parent) => {
    try {
      return readdirSync(join(root, parent), { withFileTypes: true })
        .filter((entry) => entry.isDirectory())
        .map((entry) => `${parent}/${entry.name}`)
        .sort();
    } catch {
      return [];
    }
  };
  return [...inside("pages"), ...inside("governance"), "onboarding"];
}

/** The zones for `import/no-restricted-paths`, with their paths relative to `root`. */
export function importDirectionZones(root) {
  const features = featureFolders(root);
  return [
    {
      target: "./core",
      from: ["./app", "./pages", "./governance", "./onboarding"],
      message: "core is what the features build on and imports none of them (nor app).",
    },
    ...features.map((feature) => ({
      target: `./${feature}`,
      from: ["./app", ...features.filter((other) => other !== feature).map((other) => `./${other}`)],
      message: `${feature} imports neither another feature nor app; what features share lives in core.`,
    })),
  ];
}

/** The flat-config entry that checks the import direction of the page under `root`. */
export function importDirectionConfig(root, importPlugin) {
  return {
    name: "zelk/import-direction",
    files: ["**/*.{ts,tsx,js,mjs,cjs}"],
    plugins: { import: importPlugin },
    settings: {
      "import/resolver": {
        typescript: { project: join(root, "tsconfig.json"), noWarnOnMultipleProjects: true },
        node: { extensions: [".ts", ".tsx", ".mjs", ".js", ".json"] },
      },
      "import/extensions": [".ts", ".tsx", ".mjs", ".js"],
    },
    rules: {
      "import/no-restricted-paths": ["error", { basePath: root, zones: importDirectionZones(root) }],
    },
  };
}
