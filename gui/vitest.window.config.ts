// The real application window (WebKitGTK) driven by its WebDriver under Xvfb. Run by
// `npm run window` after the application is built; not by `npm test`.
import { defineConfig } from "vitest/config";
import { BaseSequencer, type TestSpecification } from "vitest/node";
import { filesAtOnce } from "./test/files-at-once";

// Each file opens its own windows (two at most at once), each with its own X server, driver,
// scratch HOME and daemon: at most three files side by side, fewer on a machine with few cores.
const FILES_AT_ONCE = Math.min(3, filesAtOnce());

/**
 * The Control Room's walks, the longest files, start first, so that the short ones fill in
 * beside them rather than leave one walk running alone at the end: also in a fresh checkout,
 * where no earlier run's times order the files.
 */
class WalksFirst extends BaseSequencer {
  async sort(files: TestSpecification[]) {
    const sorted = await super.sort(files);
    const walk = (file: TestSpecification) => /\/control-room-[^/]*\.window\.test\.ts$/.test(file.moduleId);
    return [...sorted.filter(walk), ...sorted.filter((file) => !walk(file))];
  }
}

export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.window.test.ts"],
    testTimeout: 180_000,
    hookTimeout: 120_000,
    fileParallelism: FILES_AT_ONCE > 1,
    maxWorkers: FILES_AT_ONCE,
    sequence: { sequencer: WalksFirst },
  },
});
