// Builds the wizard test page with Vite, serves it from a small static server (unknown
// paths get the page, as a history-routed app needs) and launches Debian's Chromium.
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { createServer, type Server } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium, type Browser } from "playwright-core";
import { build } from "vite";

const here = path.dirname(fileURLToPath(import.meta.url));
const guiDir = path.resolve(here, "../..");

export const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];

const TYPES: Record<string, string> = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".svg": "image/svg+xml",
};

export interface PageServer {
  origin: string;
  close(): Promise<void>;
}

export async function startPageServer(): Promise<PageServer> {
  const outDir = mkdtempSync(path.join(tmpdir(), "zelk-wizard-page-"));
  await build({
    configFile: path.join(guiDir, "vite.config.ts"),
    root: here,
    logLevel: "error",
    build: { outDir, emptyOutDir: true },
  });
  const index = readFileSync(path.join(outDir, "index.html"));
  const server: Server = createServer((req, res) => {
    const pathname = decodeURIComponent(new URL(req.url ?? "/", "http://x").pathname);
    const file = path.join(outDir, path.normalize(pathname));
    let body = index;
    let type = TYPES[".html"];
    if (file.startsWith(outDir + path.sep) && statSync(file, { throwIfNoEntry: false })?.isFile()) {
      body = readFileSync(file);
      type = TYPES[path.extname(file)] ?? "application/octet-stream";
    }
    res.writeHead(200, { "Content-Type": type });
    res.end(body);
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const address = server.address();
  if (!address || typeof address === "string") throw new Error("page server has no port");
  return {
    origin: `http://127.0.0.1:${address.port}`,
    close: () =>
      new Promise<void>((resolve) => {
        server.close(() => resolve());
        rmSync(outDir, { recursive: true, force: true });
      }),
  };
}

export function launchChromium(): Promise<Browser> {
  return chromium.launch({ executablePath: "/usr/bin/chromium", args: CHROMIUM_FLAGS, headless: true });
}
