// @vitest-environment node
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
