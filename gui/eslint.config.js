// The page's lint: the recommended JavaScript and TypeScript rules, the rules of hooks, and
// the import direction (import-layers.mjs). `npm run lint`; `make test` runs it too.

import js from "@eslint/js";
import prettier from "eslint-config-prettier";
import importPlugin from "eslint-plugin-import";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import tseslint from "typescript-eslint";
import { importDirectionConfig } from "./import-layers.mjs";

const root = import.meta.dirname;

export default tseslint.config(
  { ignores: ["dist/**", "node_modules/**"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  reactHooks.configs["recommended-latest"],
  {
    languageOptions: {
      ecmaVersion: 2023,
      sourceType: "module",
      globals: { ...globals.browser, ...globals.node },
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    rules: {
      // A leading underscore marks a name kept on purpose (as the compiler's own unused check reads it).
      "@typescript-eslint/no-unused-vars": [
        "error",
        { argsIgnorePattern: "^_", varsIgnorePattern: "^_", ignoreRestSiblings: true, caughtErrors: "none" },
      ],
    },
  },
  {
    // Declarations of our untyped .mjs helpers: a driver's answer is whatever the caller's script returns.
    files: ["**/*.d.mts"],
    rules: { "@typescript-eslint/no-explicit-any": "off" },
  },
  importDirectionConfig(root, importPlugin),
  prettier,
);
