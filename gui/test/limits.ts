// How long one unit test, and one wait inside it, may take before it counts as failed. Every
// wait ends as soon as its condition holds, so these only decide how much a loaded machine (a
// full test run beside other builds) may slow a test down; they cost a passing run nothing.
export const WAIT_MS = 60_000;
export const TEST_MS = 180_000;
