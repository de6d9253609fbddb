import type { LayoutCheck, LayoutFault } from "./layout-check.mjs";
import type { Session } from "./webdriver.mjs";

export const APP_ORIGIN: string;
export const SCREEN: { width: number; height: number };

export interface DaemonRequest {
  method: string;
  params?: Record<string, unknown>;
  [key: string]: unknown;
}

export interface ClickOptions {
  /** CSS selector of the element to search under. */
  scope?: string;
  /** CSS selector of the candidates (buttons, links, tabs and radios by default). */
  selector?: string;
  /** The accessible name or text must equal the label instead of starting with it. */
  exact?: boolean;
}

export class RealWindow {
  readonly session: Session;
  readonly home: string;
  readonly requestsLog: string;
  openRoute(path: string): Promise<void>;
  click(label: string, options?: ClickOptions): Promise<void>;
  openByNavigation(label: string): Promise<void>;
  type(css: string, text: string): Promise<void>;
  waitForText(text: string, options?: { scope?: string; timeoutMs?: number }): Promise<void>;
  waitFor(css: string, options?: { timeoutMs?: number }): Promise<void>;
  errors(): Promise<string[]>;
  checkLayout(options?: { checks?: LayoutCheck[]; tooltips?: boolean }): Promise<LayoutFault[]>;
  screenshot(name: string): Promise<string>;
  resize(size: { width: number; height: number }): Promise<void>;
  windowScreenshot(name: string): Promise<string>;
  screenRegion(path: string, region: { x: number; y: number; width: number; height: number }): Promise<string>;
  daemonRequests(): DaemonRequest[];
  close(): Promise<void>;
}

/** A scratch folder with HOME inside it; with `project`, one project the daemon starts on. */
export function scratchHome(project?: string): { work: string; home: string };
export function openRealWindow(options?: { project?: string; build?: string; env?: Record<string, string> }): Promise<RealWindow>;

/**
 * Ends every window (its driver, X server and daemon) this process opened and has not closed,
 * those still opening included; for clean-up after a timed-out or failed step.
 */
export function stopEveryWindow(): Promise<void>;
/** The processes of every window this process has opened and not closed. */
export function windowProcesses(): { pid: number; name: string }[];
/** Whether any of `pids` still runs (zombies count as gone). */
export function anyAlive(pids: number[]): boolean;
/** Whether one of `pids` holds the socket listening on `port` of the loopback. */
export function listensOn(pids: number[], port: number): boolean;
