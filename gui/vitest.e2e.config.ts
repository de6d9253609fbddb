// Browser tests: the built page in headless Chromium. Run by `npm run e2e`, not by `npm test`.
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.test.ts"],
    globalSetup: ["./e2e/global-setup.ts"],
    testTimeout: 120_000,
    hookTimeout: 180_000,
    fileParallelism: false,
    // Tests marked concurrent (the layout walk's widths) run at most three at a time.
    maxConcurrency: 3,
  },
});
