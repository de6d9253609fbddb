// The real application window (WebKitGTK) driven by its WebDriver under Xvfb. Run by
// `npm run window` after the application is built; not by `npm test`.
import { defineConfig } from "vitest/config";

export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.window.test.ts"],
    testTimeout: 180_000,
    hookTimeout: 120_000,
    fileParallelism: false,
  },
});
