// @vitest-environment node
import { createElement, Suspense } from "react";
import { renderToString } from "react-dom/server";
import { describe, expect, it, vi } from "vitest";
import { lazyView, preloadViews } from "./lazy-view";

const View = () => null;

describe("preloadViews", () => {
  it("fetches every lazy view's module in order, past a failing one, and skips plain views", async () => {
    const fetched: string[] = [];
    const loader = (name: string, fails = false) =>
      vi.fn(async () => {
        fetched.push(name);
        if (fails) throw new Error(`no chunk ${name}`);
        return { View };
      });
    const today = loader("today");
    const broken = loader("broken", true);
    const team = loader("team");
    await preloadViews([lazyView(today, "View"), View, null, lazyView(broken, "View"), lazyView(team, "View")]);
    expect(fetched).toEqual(["today", "broken", "team"]);
    expect([today, broken, team].map((f) => f.mock.calls.length)).toEqual([1, 1, 1]);
  });
});

describe("lazyView", () => {
  const Shown = ({ label }: { label: string }) => createElement("p", null, label);
  const drawn = (view: ReturnType<typeof lazyView<{ Shown: typeof Shown }, "Shown">>) =>
    renderToString(createElement(Suspense, { fallback: "loading" }, createElement(view, { label: "the view" })));

  it.each([
    ["its module fetched beforehand: drawn in the first render", true, "<p>the view</p>"],
    ["its module not fetched yet: the fallback first", false, "loading"],
  ])("%s", async (_case, fetched, html) => {
    const view = lazyView(async () => ({ Shown }), "Shown");
    if (fetched) await view.preload();
    expect(drawn(view)).toContain(html);
  });

  it("a failed fetch leaves the view to fetch again when it is drawn", async () => {
    let calls = 0;
    const view = lazyView(async () => {
      if (++calls === 1) throw new Error("no chunk");
      return { Shown };
    }, "Shown");
    await expect(view.preload()).rejects.toThrow("no chunk");
    expect(drawn(view)).toContain("loading");
    expect(calls).toBe(2);
  });
});
