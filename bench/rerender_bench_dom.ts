// A document for the re-render benchmark, set up before React and the page's modules load:
// jsdom's window as the global one, with the desktop fake answering the sample team.
import { JSDOM } from "jsdom";
import sample from "../gui/e2e/fixtures/sample-team.json";
import { installMockBridge, type RouteAnswer } from "../gui/test/fake-desktop.mjs";

const dom = new JSDOM("<!doctype html><html><body><div id='root'></div></body></html>", {
  url: "http://127.0.0.1/",
  pretendToBeVisual: true,
});
const g = globalThis as Record<string, unknown>;
for (const key of ["window", "document", "navigator", "HTMLElement", "Element", "Node", "Event", "MutationObserver", "getComputedStyle"]) {
  if (!(key in g) || key === "window" || key === "document") g[key] = (dom.window as unknown as Record<string, unknown>)[key];
}
g.IS_REACT_ACT_ENVIRONMENT = false;
g.requestAnimationFrame = dom.window.requestAnimationFrame.bind(dom.window);
g.cancelAnimationFrame = dom.window.cancelAnimationFrame.bind(dom.window);
g.matchMedia = () => ({ matches: false, addEventListener() {}, removeEventListener() {} });
(dom.window as unknown as Record<string, unknown>).matchMedia = g.matchMedia;

export const bridge = installMockBridge(sample as unknown as Record<string, RouteAnswer>);
