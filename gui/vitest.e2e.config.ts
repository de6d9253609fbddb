// Browser tests: the built page in headless Chromium. Run by `npm run e2e`, not by `npm test`.
import { availableParallelism } from "node:os";
import { defineConfig } from "vitest/config";

// Each file has its own server and Chromium; files run side by side on half the machine's
// cores (at most four), so a two-core machine runs them one at a time.
const FILES_AT_ONCE = Math.max(1, Math.min(4, Math.floor(availableParallelism() / 2)));

export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.test.ts"],
    globalSetup: ["./e2e/global-setup.ts"],
    testTimeout: 120_000,
    hookTimeout: 180_000,
    fileParallelism: FILES_AT_ONCE > 1,
    maxWorkers: FILES_AT_ONCE,
    // Tests marked concurrent (the layout walk's widths) run at most three at a time.
    maxConcurrency: 3,
  },
});
