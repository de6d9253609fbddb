// The page's import direction, as zones of `import/no-restricted-paths`: `core` imports no
// feature; each feature folder (every folder of `pages/` and `governance/`, and `onboarding`)
// imports neither another feature nor `app`. `app` may import them all: it mounts them.
// The feature folders are read from disk, so a new page folder is its own zone at once.
// Inside `core` the parts stand in an order of their own (CORE_ORDER), and `import/no-cycle`
// keeps any two files from reaching each other.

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

// The parts of `core`, from the foundation up; a part imports from its own level and the
// levels below it. The store's records (the shapes of its data, their readers and defaults,
// the role codes) lie under the operating model, which the rest of the store keeps in its state.
export const CORE_ORDER = [
  ["core/guards.ts", "core/read-shape.ts", "core/url-part.ts", "core/bridge"],
  ["core/api"],
  ["core/live"],
  [
    "core/store/records.ts",
    "core/store/read-records.ts",
    "core/store/defaults.ts",
    "core/store/role-codes.ts",
    "core/store/first-by-key.ts",
  ],
  ["core/operating"],
  ["core/tables"],
  ["core/store"],
  ["core/ui"],
  ["core/planning", "core/ulvek"],
];

/** The zones that keep each level of CORE_ORDER from importing a level above it. */
export function coreOrderZones(order = CORE_ORDER) {
  const zones = [];
  order.forEach((level, at) => {
    const above = order.slice(at + 1).flat();
    if (above.length === 0) return;
    // A folder above may hold files of this level or below (the store holds its records): those stay allowed.
    const below = order.slice(0, at + 1).flat();
    for (const from of above) {
      const except = below.filter((path) => path.startsWith(`${from}/`)).map((path) => `./${path.slice(from.length + 1)}`);
      const target = level.map((path) => `./${path}`);
      zones.push({
        target: target.length === 1 ? target[0] : target,
        from: `./${from}`,
        ...(except.length > 0 ? { except } : {}),
        message: `${level.join(", ")} lies below ${from} in core's order (import-layers.mjs, CORE_ORDER).`,
      });
    }
  });
  return zones;
}

/** The zones for `import/no-restricted-paths`, with their paths relative to `root`. */
export function importDirectionZones(root) {
  const features = featureFolders(root);
  return [
    ...coreOrderZones(),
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
      "import/no-cycle": ["error", { ignoreExternal: true }],
    },
  };
}
