// Builds the re-render benchmark for Node the way the page is built (production mode, the
// page's own module forms), as one CommonJS file that takes React from the page's packages.
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const gui = resolve(here, "../gui");

export default {
  configFile: false,
  root: gui,
  mode: "production",
  logLevel: "warn",
  // The desktop fake finds the window's start-up script beside itself: it is told where it is.
  define: { "import.meta.url": JSON.stringify(pathToFileURL(join(gui, "test/fake-desktop.mjs")).href) },
  build: {
    ssr: join(here, "rerender_bench.tsx"),
    outDir: process.env.ZELK_BENCH_OUT,
    emptyOutDir: true,
    minify: false,
    rollupOptions: {
      // Packages are taken from the page's node_modules when the benchmark runs.
      external: (id) => /^[a-z@]/.test(id) && !id.startsWith("\0"),
      output: { format: "cjs", entryFileNames: "rerender_bench.cjs" },
    },
  },
};
