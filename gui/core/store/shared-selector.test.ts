// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { sharedSelector } from "./shared-selector";
import { createInitialState, type ControlRoomState } from "./state";

const NOW = Date.parse("2026-02-01T10:00:00Z");
const withStatus = (idleSince: string, currentTask?: string): ControlRoomState => ({
  ...createInitialState(NOW),
  liveAgentStatuses: [{ agentId: "ag_1", name: "Ada", idleSince, currentTask }],
});
// What a view shows of the statuses: not their idle time.
const shown = (s: ControlRoomState) => s.liveAgentStatuses.map((l) => ({ name: l.name, task: l.currentTask ?? "" }));

describe("sharedSelector", () => {
  it("derives once per state", () => {
    const derive = vi.fn(shown);
    const select = sharedSelector(derive);
    const state = withStatus("09:00");
    expect(select(state)).toBe(select(state));
    expect(derive).toHaveBeenCalledTimes(1);
  });

  it.each([
    ["equal rows from a state whose hidden parts moved: the same object", withStatus("09:00:02"), true],
    ["rows that differ: the new ones", withStatus("09:00", "Draft the note"), false],
  ])("%s", (_why, next, same) => {
    const select = sharedSelector(shown);
    const before = select(withStatus("09:00"));
    const after = select(next);
    expect(after === before).toBe(same);
    expect(after).toEqual(shown(next));
  });
});
