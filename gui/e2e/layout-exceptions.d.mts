import type { LayoutException } from "./layout-check.mjs";

export const LAYOUT_EXCEPTIONS: LayoutException[];
