// The owner's avatar seed follows the owner's name: "<name>-<suffix>", "CEO" standing in
// for a blank name.

const DEFAULT_SUFFIX = "amina";

function base(name: string): string {
  return name.trim() || "CEO";
}

export function defaultSeedFor(name: string): string {
  return `${base(name)}-${DEFAULT_SUFFIX}`;
}

/** The seed after the name changed from `oldName` to `newName`. */
export function seedAfterRename(seed: string, oldName: string, newName: string): string {
  const before = base(oldName);
  const after = base(newName);
  if (seed === "" || seed === "CEO" || seed === before) return `${after}-${DEFAULT_SUFFIX}`;
  if (seed.startsWith(`${before}-`)) return `${after}-${seed.slice(before.length + 1)}`;
  return seed;
}

/** The seed an avatar choice sets: the chosen value, or the default for the name. */
export function chosenSeed(value: string, name: string): string {
  return value || defaultSeedFor(name);
}
