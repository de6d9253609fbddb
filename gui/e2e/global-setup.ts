// Builds the page once for every browser test file of the run, and starts the one Chromium
// the files connect to (a launch per file cost seconds each on a busy machine).
import { BROWSER_ENDPOINT_VARIABLE, builtPageDir, buildPage, startBrowserServer } from "./harness.mjs";

export default async function setup(): Promise<() => Promise<void>> {
  await buildPage(builtPageDir());
  const server = await startBrowserServer();
  // The workers start after the global set-up and take its environment.
  process.env[BROWSER_ENDPOINT_VARIABLE] = server.wsEndpoint();
  return async () => {
    delete process.env[BROWSER_ENDPOINT_VARIABLE];
    await server.close();
  };
}
