import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";
import { filesAtOnce } from "./test/files-at-once";
import { TEST_MS } from "./test/limits";

export default defineConfig({
  plugins: [react(), tailwindcss()],
  base: "/",
  build: {
    outDir: "dist/client",
    emptyOutDir: true,
    assetsInlineLimit: 0,
  },
  test: {
    environment: "jsdom",
    setupFiles: ["./test/setup.ts"],
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "dist/**", "e2e/**"],
    restoreMocks: true,
    // A full render with role queries can take seconds, and many more on a loaded machine.
    testTimeout: TEST_MS,
    // Left to itself vitest forks a jsdom worker for every core but one; with other builds and
    // checkouts on the machine a fork can then wait past vitest's start limit (sixty seconds,
    // fixed in this version) and its files never run. Fewer workers each get a core.
    maxWorkers: filesAtOnce(),
    // Each file still gets a fresh jsdom window and fresh modules, but in a VM context of a
    // worker thread that stays, not in a new process: starting a process, jsdom and the
    // module loader for every file took more of the run than the tests themselves.
    pool: "vmThreads",
  },
});
