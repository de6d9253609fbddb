// Browser tests: the built page in headless Chromium. Run by `npm run e2e`, not by `npm test`.
import { defineConfig } from "vitest/config";
import { filesAtOnce } from "./test/files-at-once";

// Each file has its own server and connects to the run's one Chromium (e2e/global-setup.ts).
const FILES_AT_ONCE = filesAtOnce();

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
