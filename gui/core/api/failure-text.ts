// The text an owner sees for a failed request on the screens that show one. In a plain
// browser the server's message is meant to be read, so an error's own message shows; the
// desktop window's native side rejects with texts that are not meant for the owner, so
// there the screen's fixed text shows.

import { isDesktopShell } from "./desktop-or-browser";

export function failureText(error: unknown, fixed: string, desktop: boolean = isDesktopShell()): string {
  if (!desktop && error instanceof Error && error.message) return error.message;
  return fixed;
}

/** A failure as text: an error's message, else the rejected value itself. */
export function errorMessage(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}
