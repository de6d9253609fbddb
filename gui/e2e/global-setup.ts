// Builds the page once for every browser test file of the run.
import { builtPageDir, buildPage } from "./harness.mjs";

export default async function setup(): Promise<void> {
  await buildPage(builtPageDir());
}
