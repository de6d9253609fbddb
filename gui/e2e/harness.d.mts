import type { Browser, BrowserContext, BrowserServer, Page } from "playwright-core";

export const GUI_DIR: string;
export const CHROMIUM: string;
export const CHROMIUM_ARGS: string[];
export function buildDir(): string;
export const PAGE_DIR_VARIABLE: string;
export function builtPageDir(): string;
export function buildPage(outDir: string, options?: { minify?: boolean }): Promise<string>;
export function startStaticServer(root: string): Promise<{ url: string; close: () => Promise<void> }>;
export const BROWSER_ENDPOINT_VARIABLE: string;
export function startBrowserServer(): Promise<BrowserServer>;
export function launchBrowser(endpoint?: string): Promise<Browser>;
export function mockBridgeScript(routes: Record<string, unknown>): string;
export function keepOffline(context: BrowserContext, origin: string): Promise<void>;

export interface BrowserRun {
  browser: Browser;
  server: { url: string; close: () => Promise<void> };
  /** <build>/page-e2e-shots */
  shots: string;
  close(): Promise<void>;
}
export function startBrowserRun(): Promise<BrowserRun>;
export function openPage(
  run: { browser: Browser; server: { url: string } },
  options: { routes: Record<string, unknown>; viewport?: { width: number; height: number }; scripts?: string[] },
): Promise<{ context: BrowserContext; page: Page; errors: string[] }>;
