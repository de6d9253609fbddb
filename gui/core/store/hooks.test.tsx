import { act, render, renderHook } from "@testing-library/react";
import { StrictMode, useEffect } from "react";
import { afterEach, describe, expect, it } from "vitest";
import { settle, startStore, type StoreHarness } from "../../test/store-harness";
import { bootControlRoom } from "./boot";
import { useActiveJd, useChannel, useJdHistory, usePersona, useSkillsForPersona, useTasks } from "./hooks";
import type { ChannelMessage } from "./records";
import { filterChannel, getTasksFor, storeSelectors } from "./selectors";
import { getControlRoomState, setState } from "./store";

let h: StoreHarness | undefined;
afterEach(() => {
  h?.done();
  h = undefined;
});

describe("filterChannel", () => {
  const messages: ChannelMessage[] = [
    { id: "e", kind: "escalation", text: "Need you" },
    { id: "s", kind: "ambient", severity: 0.4, text: "drift" },
    { id: "m", kind: "ambient", text: "Ada WROTE canon" },
    { id: "hc", kind: "ambient", text: "Time to hire" },
    { id: "ap", kind: "ambient", text: "ok", decisionId: "d1" },
  ];
  it.each([
    ["all", ["e", "s", "m", "hc", "ap"]],
    ["decisions", ["e"]],
    ["drift", ["s"]],
    ["memory", ["m"]],
    ["headcount", ["hc"]],
    ["approvals", ["ap"]],
    ["whatever", ["e", "s", "m", "hc", "ap"]],
  ])("%s", (filter, ids) => {
    expect(filterChannel(messages, filter).map((m) => m.id)).toEqual(ids);
  });
});

describe("hooks", () => {
  it("re-render on every write with stable derived values", () => {
    h = startStore();
    setState((s) => ({
      ...s,
      personas: [{ roleCode: "[A]", name: "Ada" }],
      tasks: [{ id: "t", assignedTo: "[A]" }],
      skills: [
        { id: "k", harness: "Claude" },
        { id: "k2", harness: "Gemini" },
      ],
      skillAssignments: [{ skillId: "k", roleCode: "[A]" }],
      channel: [
        { id: "c", kind: "escalation" },
        { id: "d", decisionId: "x" },
      ],
      jdHistory: { "[A]": [{ version: 1 }, { version: 2, isActive: true }] },
    }));
    const { result, rerender } = renderHook(() => ({
      persona: usePersona("[A]"),
      skills: useSkillsForPersona("[A]"),
      channel: useChannel(),
      approvals: useChannel("approvals"),
      none: useJdHistory("[Z]"),
      active: useActiveJd("[A]"),
      tasks: useTasks(),
    }));
    const first = result.current;
    expect(first.persona?.name).toBe("Ada");
    expect(first.skills.map((s) => s.id)).toEqual(["k"]);
    expect(first.channel.map((c) => c.id)).toEqual(["c"]);
    expect(first.approvals.map((c) => c.id)).toEqual(["d"]);
    expect(first.active?.version).toBe(2);
    rerender();
    expect(result.current.skills).toBe(first.skills);
    expect(result.current.none).toBe(first.none);
    act(() => setState((s) => ({ ...s, tasks: [] })));
    expect(result.current.tasks).toEqual([]);
    expect(result.current.channel).toBe(first.channel);
    expect(getTasksFor("[A]")).toEqual([]);
    expect(storeSelectors.harnesses(getControlRoomState())).toEqual(["Claude", "Gemini"]);
  });
});

describe("boot under strict mode", () => {
  function Booter() {
    useEffect(() => {
      const booted = bootControlRoom();
      return () => void booted.then((release) => release());
    }, []);
    return null;
  }

  it("the live subscription is still there after the double mount", async () => {
    h = startStore({ personas: [] });
    render(
      <StrictMode>
        <Booter />
      </StrictMode>,
    );
    await act(settle);
    expect(h!.bridge.routeCalls().filter((c) => c.route === "personas")).toHaveLength(1);
    act(() => h!.bridge.emit("zelk-update", { type: "update", decisions: [{ id: "live" }] }));
    expect(getControlRoomState().decisions).toEqual([{ id: "live" }]);
  });
});
