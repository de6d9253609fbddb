// The page's tests take each icon from its own module. In Node `lucide-react` resolves to one
// CommonJS file that builds every one of its icons when loaded (well over a thousand, about half
// a second in each test file that renders one); the icon modules are what the page's build keeps
// of it in any case. `import { Check, X as Close } from "lucide-react"` becomes
// `import Check from "lucide-react/icons/check"` and `import Close from "lucide-react/icons/x"`.
// Names that are not icons (the provider, `createLucideIcon`) keep the package's entry.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import type { Plugin } from "vite";

const PACKAGE = "lucide-react";
const IMPORT = /import\s*\{([^}]*)\}\s*from\s*["']lucide-react["'];?/g;

/** Each exported icon name (`Check`, `CheckIcon`, `LucideCheck`) and the module that holds it. */
export function iconFiles(entrySource: string): Map<string, string> {
  const files = new Map<string, string>();
  for (const [, names, file] of entrySource.matchAll(/export\s*\{([^}]*)\}\s*from\s*'\.\/icons\/([\w-]+)\.mjs'/g)) {
    for (const name of names.split(",")) {
      const alias = /^\s*default\s+as\s+(\w+)\s*$/.exec(name);
      if (alias) files.set(alias[1], file);
    }
  }
  return files;
}

/** `code` with its imports of named icons from the package taken from the icons' own modules. */
export function importIconsOneByOne(code: string, files: ReadonlyMap<string, string>): string {
  return code.replace(IMPORT, (whole, list: string) => {
    const kept: string[] = [];
    const single: string[] = [];
    for (const specifier of list.split(",")) {
      const text = specifier.trim();
      if (text === "") continue;
      const [imported, local = imported] = text.split(/\s+as\s+/);
      const file = files.get(imported);
      if (file === undefined) kept.push(text);
      else single.push(`import ${local} from "${PACKAGE}/icons/${file}";`);
    }
    if (single.length === 0) return whole;
    if (kept.length > 0) single.push(`import { ${kept.join(", ")} } from "${PACKAGE}";`);
    // As many lines as the import had, so that the lines below keep their numbers.
    return single.join(" ") + "\n".repeat(whole.split("\n").length - 1);
  });
}

export function iconModules(): Plugin {
  let files: Map<string, string> | undefined;
  return {
    name: "zelk:icon-modules",
    transform(code, id) {
      if (id.includes("/node_modules/") || !code.includes(PACKAGE)) return null;
      if (files === undefined) {
        const entry = createRequire(import.meta.url).resolve(`${PACKAGE}/dist/esm/lucide-react.mjs`);
        files = iconFiles(readFileSync(entry, "utf8"));
      }
      const changed = importIconsOneByOne(code, files);
      return changed === code ? null : { code: changed, map: null };
    },
  };
}
