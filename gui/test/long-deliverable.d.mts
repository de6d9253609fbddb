// Types of the long synthetic deliverable (long-deliverable.mjs).

/** How many lines one section takes. */
export const LINES_PER_SECTION: number;

/** The first `lines` lines of the sections 0, 1, 2, ... */
export function longDeliverable(lines: number): string;
