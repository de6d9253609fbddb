// Browser test of the wizard: Debian's Chromium through playwright-core against a Vite
// server of the test page. Run with `npx vitest run --config e2e/wizard-support/vitest.config.ts`.
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    root: new URL("../..", import.meta.url).pathname,
    environment: "node",
    include: ["e2e/wizard.e2e.test.ts"],
    testTimeout: 120_000,
    hookTimeout: 60_000,
    fileParallelism: false,
  },
});
