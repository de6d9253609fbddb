#!/usr/bin/env node
// Reads every `#include "..."` of the native half and fails on one that goes against the
// layers of layers.mjs, printing `file:line: the include line` and the rule it breaks.
//   node tools/include-check/check-includes.mjs [repository root]
import { existsSync, readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { CHECKED_FOLDERS, INCLUDE_ROOTS, LAYERS } from "./layers.mjs";

const SOURCE_FILE = /\.(c|cc|cpp|h|hh|hpp)$/;
const QUOTED_INCLUDE = /^\s*#\s*include\s*"([^"]+)"/;

// The layer a repository path belongs to: the longest layer that is the path or a folder of it.
export function layerOf(file, layers = LAYERS) {
  let found = null;
  for (const { layer } of layers) {
    const holds = file === layer || file.startsWith(`${layer}/`);
    if (holds && (found === null || layer.length > found.length)) found = layer;
  }
  return found;
}

// For each layer, the layers it may include from: itself and all it reaches along `uses`.
// Throws when a layer names one that is not in the table or the arrows go round in a circle.
export function reachableLayers(layers = LAYERS) {
  const uses = new Map(layers.map(({ layer, uses: below }) => [layer, below]));
  for (const [layer, below] of uses) {
    for (const name of below) {
      if (!uses.has(name)) throw new Error(`${layer} uses ${name}, which is not a layer`);
    }
  }
  const reach = new Map();
  const visit = (layer, trail) => {
    if (reach.has(layer)) return reach.get(layer);
    if (trail.includes(layer)) throw new Error(`layers in a circle: ${[...trail, layer].join(" -> ")}`);
    const all = new Set([layer]);
    for (const name of uses.get(layer)) for (const reached of visit(name, [...trail, layer])) all.add(reached);
    reach.set(layer, all);
    return all;
  };
  for (const layer of uses.keys()) visit(layer, []);
  return reach;
}

// The quoted includes of a file's text, with their 1-based line numbers.
export function quotedIncludes(text) {
  const found = [];
  text.split("\n").forEach((line, index) => {
    const match = QUOTED_INCLUDE.exec(line);
    if (match) found.push({ line: index + 1, text: line.trim(), target: match[1] });
  });
  return found;
}

// The repository path a quoted include names, looked for as the compiler does: beside the
// including file first, then under each include root; null when none exists (a generated
// header of the build folder).
export function resolveInclude(root, file, target) {
  const candidates = [path.posix.join(path.posix.dirname(file), target), ...INCLUDE_ROOTS.map((r) => path.posix.join(r, target))];
  for (const candidate of candidates) {
    const normal = path.posix.normalize(candidate);
    if (normal.startsWith("../")) continue;
    if (existsSync(path.join(root, normal))) return normal;
  }
  return null;
}

function sourceFiles(root, folder) {
  const absolute = path.join(root, folder);
  if (!existsSync(absolute)) return [];
  if (statSync(absolute).isFile()) return SOURCE_FILE.test(folder) ? [folder] : [];
  return readdirSync(absolute, { withFileTypes: true })
    .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0))
    .flatMap((entry) => sourceFiles(root, path.posix.join(folder, entry.name)));
}

function ruleText(layer, reach) {
  const others = [...reach.get(layer)].filter((name) => name !== layer);
  if (others.length === 0) return `${layer} includes only from itself (nothing below includes from above)`;
  return `${layer} includes only from itself and ${others.join(", ")} (nothing below includes from above)`;
}

// Every include of the checked folders that breaks the layers, as
// {file, line, text, rule}; `line` is 0 and `text` empty for a file in no layer.
export function checkTree(root, layers = LAYERS, folders = CHECKED_FOLDERS) {
  const reach = reachableLayers(layers);
  const faults = [];
  for (const file of folders.flatMap((folder) => sourceFiles(root, folder))) {
    const own = layerOf(file, layers);
    if (own === null) {
      faults.push({ file, line: 0, text: "", rule: "the file lies in no layer; add its folder to tools/include-check/layers.mjs" });
      continue;
    }
    for (const include of quotedIncludes(readFileSync(path.join(root, file), "utf8"))) {
      const target = resolveInclude(root, file, include.target);
      if (target === null) continue;
      const theirs = layerOf(target, layers);
      if (theirs !== null && reach.get(own).has(theirs)) continue;
      const rule = theirs === null ? `${target} lies in no layer of the native half` : ruleText(own, reach);
      faults.push({ file, line: include.line, text: include.text, rule });
    }
  }
  return faults;
}

export function formatFault({ file, line, text, rule }) {
  const where = line === 0 ? `${file}:` : `${file}:${line}: ${text}`;
  return `${where}\n    ${rule}`;
}

/** What the check prints for its faults, and its exit status. */
export function report(faults) {
  if (faults.length === 0) return { status: 0, output: "" };
  const lines = [...faults.map(formatFault), `${faults.length} include(s) against the layers`];
  return { status: 1, output: `${lines.join("\n")}\n` };
}

function main() {
  const root = process.argv[2] ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
  const { status, output } = report(checkTree(root));
  process.stdout.write(output);
  process.exitCode = status;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main();
