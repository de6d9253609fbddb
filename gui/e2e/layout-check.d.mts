import type { Page } from "playwright-core";
import type { Session } from "./webdriver.mjs";

export type LayoutCheck =
  | "overlap"
  | "overflow"
  | "fixed-cover"
  | "glued"
  | "field"
  | "tooltip"
  | "centre-height"
  | "column-clamp"
  | "prompt-width"
  | "endless-motion"
  | "broken-word"
  | "before-state"
  | "image"
  | "modal-focus";

export interface LayoutFault {
  check: LayoutCheck;
  what: string;
  at?: string;
}

export interface LayoutException {
  check: LayoutCheck;
  selector: string;
  reason: string;
}

export interface LayoutTarget {
  evaluate<A, R>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;
  hoverTrigger(index: number): Promise<void>;
  unhover(): Promise<void>;
  /** Presses one key ("Tab", "Escape") where the focus is. */
  pressKey(key: string): Promise<void>;
}

export const LAYOUT_CHECKS: LayoutCheck[];
export const BEFORE_STATE_CHECKS: LayoutCheck[];
export function forPage(page: Page): LayoutTarget;
export function forSession(session: Session): LayoutTarget;
export function checkLayout(
  target: LayoutTarget,
  options?: { checks?: LayoutCheck[]; tooltips?: boolean; exceptions?: LayoutException[] },
): Promise<LayoutFault[]>;
export function formatFaults(faults: LayoutFault[]): string;
