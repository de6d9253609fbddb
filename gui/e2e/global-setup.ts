// Builds the page once for every browser test file of the run (or takes the native build's),
// starts the one Chromium the files connect to (a launch per file cost seconds each on a busy
// machine), and serves the run's slots for opening pages: as many pages open at once as files
// run side by side.
import { freshNativePageBuild } from "../test/built-page.mjs";
import { filesAtOnce } from "../test/files-at-once";
import { OPEN_SLOTS_VARIABLE, serveOpenSlots } from "../test/open-slots.mjs";
import {
  BROWSER_ENDPOINT_VARIABLE,
  buildDir,
  builtPageDir,
  buildPage,
  GUI_DIR,
  PAGE_DIR_VARIABLE,
  startBrowserServer,
} from "./harness.mjs";

export default async function setup(): Promise<() => Promise<void>> {
  // The native build's own page when it is as new as the sources (as under `make test`), so the
  // run does not build the same page again while every other test is starting.
  const page = freshNativePageBuild(GUI_DIR, buildDir()) ?? (await buildPage(builtPageDir()));
  const server = await startBrowserServer();
  const slots = await serveOpenSlots(filesAtOnce());
  // The workers start after the global set-up and take its environment.
  process.env[BROWSER_ENDPOINT_VARIABLE] = server.wsEndpoint();
  process.env[OPEN_SLOTS_VARIABLE] = String(slots.port);
  process.env[PAGE_DIR_VARIABLE] = page;
  return async () => {
    delete process.env[BROWSER_ENDPOINT_VARIABLE];
    delete process.env[PAGE_DIR_VARIABLE];
    delete process.env[OPEN_SLOTS_VARIABLE];
    await slots.close();
    await server.close();
  };
}
