import { WAIT_MS } from "./limits";

// Files of plain logic run without a window (`@vitest-environment node`) and need none of this:
// the DOM matchers and Testing Library alone take a few tenths of a second to load in each file.
if (typeof document !== "undefined") {
  await import("@testing-library/jest-dom/vitest");
  const { configure } = await import("@testing-library/react");
  configure({ asyncUtilTimeout: WAIT_MS });

  // The desktop bridge modules, which the page loads on first use, are loaded before the tests
  // run: the desktop fake answers through them, and a first load inside a test would only add
  // a wait that the tests do not model.
  await import("../core/bridge/invoke");
  await import("../core/bridge/event");
}
