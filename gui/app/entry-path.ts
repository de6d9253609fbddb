// The desktop window opens the page as ".../index.html"; the router's paths start at "/".

/** The path to show instead of the one the page was opened at, or null to keep it. */
export function entryPathFor(pathname: string): string | null {
  return /\/index\.html$/i.test(pathname) ? pathname.replace(/index\.html$/i, "") : null;
}

export function normalizeEntryPath(location: Location = window.location, history: History = window.history): void {
  const path = entryPathFor(location.pathname);
  if (path !== null) history.replaceState(history.state, "", `${path}${location.search}${location.hash}`);
}
