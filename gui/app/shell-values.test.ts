// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { autoSwapCount, criticalCount, orgHealth, sidebarHealthTone, topBarHealthTone, topBarHealthWord } from "./health-values";
import { NAV_GROUPS } from "./nav-groups";
import { SHELL_ROUTES } from "./routes";
import { openNavPanel, personaTree, projectDisplayPath, projectMetaLine } from "./sidebar-values";
import { entryPathFor } from "./entry-path";
import { ONBOARDED_KEY } from "../core/store/storage-keys";
import { checkInitialized } from "./status-check";
import { splitTip, topBarTip } from "./top-bar-tips";

describe("route and navigation tables", () => {
  it("holds the 14 page paths", () => {
    expect(SHELL_ROUTES.map((r) => r.path)).toEqual([
      "",
      "today",
      "live",
      "channel",
      "team",
      "team/:roleCode",
      "audit",
      "settings",
      "skills",
      "conversations",
      "constitution",
      "drift",
      "onboarding",
      "onboarding/import",
    ]);
    expect(SHELL_ROUTES.filter((r) => !r.inLayout).map((r) => r.path)).toEqual(["onboarding", "onboarding/import"]);
  });

  it("holds seven groups and 19 panel kinds, each once", () => {
    const kinds = NAV_GROUPS.flatMap((g) => g.items.map((i) => i.kind));
    expect(NAV_GROUPS).toHaveLength(7);
    expect(kinds).toHaveLength(19);
    expect(new Set(kinds).size).toBe(19);
    expect(
      NAV_GROUPS.flatMap((g) => g.items)
        .filter((i) => i.healthBadge)
        .map((i) => i.kind),
    ).toEqual(["ulvek", "drift"]);
  });
});

describe("health bounds", () => {
  it.each([
    ["78 with swap 80", 78, 80, "destructive", "critical", "orange"],
    ["73 with swap 70", 73, 70, "orange", "watch", "destructive"],
    ["85", 85, 70, "primary", "healthy", "primary"],
    ["84", 84, 70, "orange", "watch", "orange"],
    ["75 at the sidebar's bound", 75, 70, "orange", "watch", "orange"],
  ])("%s", (_why, health, swapThreshold, topTone, word, sideTone) => {
    expect(topBarHealthTone(health, { swapThreshold })).toBe(topTone);
    expect(topBarHealthWord(health, { swapThreshold })).toBe(word);
    expect(sidebarHealthTone(health)).toBe(sideTone);
  });

  it("averages, counts critical personas and swaps", () => {
    expect(orgHealth([])).toBe(100);
    expect(orgHealth([{ health: 90 }, { health: 75 }])).toBe(83);
    const team = [
      { roleCode: "a", name: "A", health: 95, status: "drifting" },
      { roleCode: "b", name: "B", health: 60 },
      { roleCode: "c", name: "C", health: 90, status: "quarantined" },
      { roleCode: "d", name: "D", health: 70 },
    ];
    expect(criticalCount(team, { swapThreshold: 70 })).toBe(3);
    expect(autoSwapCount(undefined)).toBe(0);
    expect(autoSwapCount([{}, {}])).toBe(2);
  });
});

describe("top bar tips", () => {
  it("words the counts and splits out the bold part", () => {
    const settings = { swapThreshold: 70, alertThreshold: 75 };
    expect(topBarTip("critical", 1, settings).text.startsWith("1 agent below")).toBe(true);
    expect(topBarTip("critical", 2, settings).text.startsWith("2 agents below")).toBe(true);
    const [before, bold, after] = splitTip(topBarTip("health", 4, settings));
    expect(before).toBe("Average behavioral health across all 4 agents on your team. ");
    expect(bold).toBe("85+ is healthy.");
    expect(after).toBe(" 75-84 is watch. Below 70, ULVEK can recommend or trigger an auto-swap when enabled. Click for the breakdown.");
  });
});

describe("sidebar values", () => {
  it("builds the project's display path and line", () => {
    expect(projectDisplayPath("My  Big Shop")).toBe("~/zelk/projects/my-big-shop/");
    // Only the first underscore becomes a space.
    expect(projectMetaLine({ teamSize: 4, topology: "chief_of_staff" })).toBe("4 personas · chief of_staff");
  });

  it("nests reports under their lead and drops orphans", () => {
    const tree = personaTree([
      { roleCode: "[COS]", name: "Mirel" },
      { roleCode: "[W1]", name: "Wyn", reportsTo: "[CTO]" },
      { roleCode: "[CTO]", name: "Cy", reportsTo: "[COS]" },
      { roleCode: "[LOST]", name: "Lo", reportsTo: "[NONE]" },
      { roleCode: "[CMO]", name: "Mo" },
    ]);
    expect(tree.map((r) => `${r.depth}${r.persona.roleCode}`)).toEqual(["0[COS]", "1[CTO]", "0[CMO]"]);
  });

  it("reopens the panel already shown through home on the next frame", () => {
    const set = vi.fn();
    const frames: (() => void)[] = [];
    openNavPanel({ kind: "skills" }, "skills", set, (fn) => frames.push(fn));
    expect(set.mock.calls).toEqual([[{ kind: "home" }]]);
    frames[0]();
    expect(set.mock.calls.at(-1)).toEqual([{ kind: "skills" }]);
    set.mockClear();
    openNavPanel({ kind: "home" }, "skills", set, () => {});
    expect(set.mock.calls).toEqual([[{ kind: "skills" }]]);
  });
});

describe("checkInitialized", () => {
  it.each([
    ["initialized", async () => ({ initialized: true }), true, false],
    ["not initialized", async () => ({ initialized: false }), false, true],
    ["failed check", async () => Promise.reject(new Error("down")), false, true],
    ["odd reply", async () => null, false, true],
  ])("%s", async (_why, fetchStatus, expected, cleared) => {
    const storage = { removeItem: vi.fn() };
    expect(await checkInitialized({ fetchStatus, storage })).toBe(expected);
    expect(storage.removeItem.mock.calls).toEqual(cleared ? [[ONBOARDED_KEY]] : []);
  });
});

describe("entryPathFor", () => {
  it.each([
    ["/index.html", "/"],
    ["/INDEX.HTML", "/"],
    ["/", null],
    ["/team", null],
    ["/team/index.html.bak", null],
  ])("%s", (path, expected) => {
    expect(entryPathFor(path)).toBe(expected);
  });
});
