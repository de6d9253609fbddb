// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Persona } from "../../core/store/records";
import {
  healthBandRows,
  healthTrend,
  orgHealthTooltip,
  personaState,
  sortByHealth,
  statusCountLabels,
  statusCounts,
  statusText,
} from "./board-values";

const SETTINGS = { swapThreshold: 70, alertThreshold: 75 };
const flat = (n: number, value: number) => Array.from({ length: n }, () => value);

describe("a persona's health trend", () => {
  it.each([
    ["no values", [], "stable"],
    ["nine values, even a steep rise", [10, 20, 30, 40, 50, 60, 70, 80, 90], "stable"],
    ["ten values: nothing before them", [...flat(5, 50), ...flat(5, 90)], "stable"],
    ["19 values: the last 10 against the 9 before", [...flat(9, 80), ...flat(10, 82)], "rising"],
    ["19 values falling", [...flat(9, 82), ...flat(10, 80)], "falling"],
    ["a rise of exactly 1.5", [...flat(10, 80), ...flat(10, 81.5)], "stable"],
    ["a fall of exactly 1.5", [...flat(10, 81.5), ...flat(10, 80)], "stable"],
    ["only the 10 before the last 10 count", [...flat(5, 0), ...flat(10, 80), ...flat(10, 80)], "stable"],
  ])("%s", (_why, values, trend) => {
    expect(healthTrend(values)).toBe(trend);
  });

  it("compares 19 values by the means of the two windows, not their ends", () => {
    // before: nine values averaging 80; after: ten averaging 81.6
    const before = [70, 90, 80, 80, 80, 80, 80, 80, 80];
    const after = [95, 70, 80, 80, 80, 80, 80, 80, 80, 91];
    expect(healthTrend([...before, ...after])).toBe("rising");
  });
});

describe("the board's header", () => {
  it("words the tooltip with the default thresholds", () => {
    expect(orgHealthTooltip(83, 4, SETTINGS)).toBe(
      "Organization Health: 83/100. The mathematical average across all 4 agents. ULVEK measures six behavioral signals per agent, including action variety, scope adherence, and response pattern stability. When signals degrade, health drops. 85+ is healthy, 75 to 84 needs watching, 70 to 74 is alert, below 70 triggers auto-swap when enabled.",
    );
  });

  it("counts healthy and watch always, alert and critical only when there are any", () => {
    expect(statusCountLabels(statusCounts([]))).toEqual(["0 healthy", "0 watch"]);
    const profiles = [{ status: "nominal" }, { status: "watching" }, { status: "alert" }, { status: "critical" }, { status: "critical" }];
    expect(statusCountLabels(statusCounts(profiles))).toEqual(["1 healthy", "1 watch", "1 alert", "2 critical"]);
  });

  it("names the bands with the team's thresholds", () => {
    expect(healthBandRows({ swapThreshold: 65, alertThreshold: 80 }).map((r) => r.range)).toEqual([
      "85 to 100: Healthy",
      "80 to 84: Watch",
      "Below 65: Auto-swap",
    ]);
  });
});

describe("the cards", () => {
  const team: Persona[] = [
    { roleCode: "[A]", name: "A", health: 90 },
    { roleCode: "[B]", name: "B", health: 61 },
    { roleCode: "[C]", name: "C" },
    { roleCode: "[D]", name: "D", health: 61 },
  ];

  it("go worst first, equal health in team order, a missing health last", () => {
    expect(sortByHealth(team).map((p) => p.name)).toEqual(["B", "D", "A", "C"]);
  });

  it("take the trust profile's state, else classify the persona's own health", () => {
    expect(personaState(team[0], { status: "critical" }, SETTINGS)).toBe("critical");
    expect(personaState(team[1], undefined, SETTINGS)).toBe("critical");
    expect(personaState({ roleCode: "[E]", name: "E", health: 72 }, undefined, SETTINGS)).toBe("alert");
    expect(statusText("waiting_on_owner")).toBe("waiting on owner");
  });
});
