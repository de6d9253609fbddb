import tailwindcss from "@tailwindcss/vite";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vitest/config";
import { filesAtOnce } from "./test/files-at-once";
import { iconModules } from "./test/icon-modules";
import { TEST_MS } from "./test/limits";

export default defineConfig({
  // The tests take the icons one module each (test/icon-modules.ts); the build is left as it is.
  plugins: [react(), tailwindcss(), ...(process.env.VITEST ? [iconModules()] : [])],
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
    // Each file in a worker thread of its own, with a fresh jsdom window and fresh modules. The
    // VM-context pools are about half the CPU, but they keep one window per worker: a file then
    // meets the bridge object, the storage and the globals an earlier file left, and the suite
    // passes or fails by how the files fall onto the workers (on two cores, one worker: fails).
    pool: "threads",
    // Node 20 reads every CommonJS entry that a test imports twice, once to find whether it is
    // written as an ES module after all (`lucide-react`'s one file alone is well over a megabyte);
    // the packages here say what they are, so each worker loads them as they say.
    execArgv: ["--no-experimental-detect-module"],
  },
});
