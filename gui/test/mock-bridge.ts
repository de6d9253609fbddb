// The route-answer type under its former path, for the one importer that still names it
// (the dashboard's test); the desktop fake itself lives in fake-desktop.mjs.
export type { RouteAnswer } from "./fake-desktop.mjs";
