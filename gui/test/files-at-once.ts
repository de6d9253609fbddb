// How many test files run side by side: half the machine's cores, at most four, so several
// checkouts testing on one machine leave each worker a core, and a two-core machine runs one.
import { availableParallelism } from "node:os";

export function filesAtOnce(cores: number = availableParallelism()): number {
  return Math.max(1, Math.min(4, Math.floor(cores / 2)));
}
