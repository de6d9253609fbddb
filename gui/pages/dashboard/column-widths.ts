// How wide the right column may be in the row it shares with the centre column: its own
// bounds, and never so wide that the centre column (and the prompt's text field in it) gets
// less than its minimum. The kept width is fitted each time it is drawn, so a width kept in
// a larger window comes back fitted to the one drawn now.

import { clamp } from "../../core/ui";
import { DASHBOARD_SIZES } from "./panel-links";

/** The narrowest the prompt's text field may be drawn. */
export const PROMPT_FIELD_MIN_WIDTH = 200;

/**
 * What stands beside the text field on its line of the prompt bar: the send button (28 px)
 * and the gap before it (8 px), the field box's padding and border (18 px) and the bar's
 * own padding (32 px).
 */
const PROMPT_FIELD_CHROME = 28 + 8 + 18 + 32;

/** The narrowest the centre column may be: never under 240 px, and room for the prompt's field. */
export const CENTRE_MIN_WIDTH = Math.max(240, PROMPT_FIELD_MIN_WIDTH + PROMPT_FIELD_CHROME);

/** The width of the handle between the two columns. */
export const COLUMN_HANDLE_WIDTH = 4;

/**
 * The right column's width for the `wanted` one, in a row `rowWidth` px wide (unknown before
 * it is measured: then only the column's own bounds hold), and the largest it may be there.
 * When the row is too narrow for both minimums, the right column keeps its own.
 */
export function fitRightColumn(wanted: number, rowWidth?: number): { width: number; max: number } {
  const { initial, min, max } = DASHBOARD_SIZES.rightColumn;
  const room = rowWidth !== undefined && rowWidth > 0 ? rowWidth - COLUMN_HANDLE_WIDTH - CENTRE_MIN_WIDTH : max;
  const upper = Math.max(min, Math.min(max, room));
  return { width: clamp(Number.isFinite(wanted) ? wanted : initial, min, upper), max: upper };
}
