import type { Browser, BrowserContext, Page } from "playwright-core";

export const GUI_DIR: string;
export const CHROMIUM: string;
export const CHROMIUM_ARGS: string[];
export function buildDir(): string;
export function builtPageDir(): string;
export function buildPage(outDir: string): Promise<string>;
export function startStaticServer(root: string): Promise<{ url: string; close: () => Promise<void> }>;
export function launchBrowser(): Promise<Browser>;
export function mockBridgeScript(routes: Record<string, unknown>): string;
export function keepOffline(context: BrowserContext, origin: string): Promise<void>;
export function openMockPage(
  browser: Browser,
  origin: string,
  routes: Record<string, unknown>,
  viewport?: { width: number; height: number },
): Promise<{ context: BrowserContext; page: Page; errors: string[] }>;
export interface PageTests {
  shots: string;
  server: { url: string; close: () => Promise<void> };
  browser: Browser;
  close: () => Promise<void>;
}
export function startPageTests(): Promise<PageTests>;
