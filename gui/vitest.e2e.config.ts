// Browser tests: the built page in headless Chromium. Run by `npm run e2e`, not by `npm test`.
import { defineConfig } from "vitest/config";
import { BaseSequencer, type TestSpecification } from "vitest/node";
import { filesAtOnce } from "./test/files-at-once";

// Each file has its own server and connects to the run's one Chromium (e2e/global-setup.ts).
const FILES_AT_ONCE = filesAtOnce();

/**
 * The files that take longest (over a minute each on a busy machine: the layout walks, the
 * odd-data families and the views with many cases), longest first.
 */
const LONGEST_FILES = [
  "layout-wizard",
  "layout",
  "reading-panels",
  "trust-centre-focus",
  "odd-data-dashboard",
  "odd-data-pages",
  "odd-values",
  "live",
  "team",
  "wizard",
  "agent-panel",
  "viewer",
  "odd-data-team",
  "constitution",
];

/**
 * The longest files start first, so that the short ones fill in beside them at the end rather
 * than leave a long one running alone: by the last run's times when every file has one,
 * otherwise (a fresh checkout) by the list above.
 */
class LongestFirst extends BaseSequencer {
  async sort(files: TestSpecification[]) {
    const sorted = await super.sort(files);
    const timed = files.every((file) => this.ctx.cache.getFileTestResults(`${file.project.name}:${this.relative(file)}`));
    if (timed) return sorted;
    const rank = (file: TestSpecification) => {
      const name = /([^/]+)\.e2e\.test\.ts$/.exec(file.moduleId)?.[1] ?? "";
      const at = LONGEST_FILES.indexOf(name);
      return at < 0 ? LONGEST_FILES.length : at;
    };
    return sorted
      .map((file, order) => ({ file, order }))
      .sort((a, b) => rank(a.file) - rank(b.file) || a.order - b.order)
      .map(({ file }) => file);
  }

  private relative(file: TestSpecification): string {
    const root = this.ctx.config.root.replace(/\/$/, "");
    return file.moduleId.startsWith(`${root}/`) ? file.moduleId.slice(root.length + 1) : file.moduleId;
  }
}

export default defineConfig({
  test: {
    environment: "node",
    include: ["e2e/**/*.e2e.test.ts"],
    globalSetup: ["./e2e/global-setup.ts"],
    // A test walks up to three widths of layout checks; when the longest files start together at
    // the head of a full run, beside the unit tests and the real window, one has taken 120 s.
    // Every wait ends as soon as its condition holds: the limit costs a passing run nothing.
    testTimeout: 300_000,
    hookTimeout: 180_000,
    fileParallelism: FILES_AT_ONCE > 1,
    maxWorkers: FILES_AT_ONCE,
    // Tests marked concurrent (the layout walk's widths) run at most three at a time.
    maxConcurrency: 3,
    sequence: { sequencer: LongestFirst },
  },
});
