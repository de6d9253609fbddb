// @vitest-environment node
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { createFeedBuilder, operatingCommunication } from "./feed";
import { listOf, type AcpEvent, type AcpStatus } from "./protocol";
import { createContextBuilder } from "./roster";
import type { OperatingInput } from "./types";

const { nowMs, input } = JSON.parse(readFileSync(resolve(import.meta.dirname, "../../test/fixtures/operating-input.json"), "utf8")) as {
  nowMs: number;
  input: OperatingInput;
};
const acp = input.acpStatus as AcpStatus;
const q = acp.quorvant!;

/** The input with a new protocol status from `patch`; everything else stays the same objects. */
const withStatus = (patch: (status: AcpStatus) => AcpStatus): OperatingInput => ({ ...input, acpStatus: patch(acp) });
const firstChanged = <T>(list: T[] | undefined, change: (item: T) => T) => (list ?? []).map((item, i) => (i === 0 ? change(item) : item));

/** A feed builder and the context builder beside it, remembering as the page's merger does. */
function builders() {
  return { feedOf: createFeedBuilder(), contextOf: createContextBuilder() };
}

/** The feed builder's answer for `next`, as the model asks for it. */
function feedWith({ feedOf, contextOf }: ReturnType<typeof builders>, next: OperatingInput) {
  const ctx = contextOf(next.acpStatus, next.personas, next.tasks);
  const events = listOf<AcpEvent>(next.acpStatus?.recentEvents);
  return { got: feedOf(ctx, next, events, nowMs), fresh: operatingCommunication(ctx, next, events, nowMs) };
}

describe("createFeedBuilder", () => {
  it("gives its last feed again when only the team's check-in times moved", () => {
    const memory = builders();
    const first = feedWith(memory, input).got;
    const moved = withStatus((s) => ({
      ...s,
      roster: firstChanged(s.roster, (r) => ({ ...r, last_heartbeat_at: "2026-02-01T09:59:58Z" })),
      liveness: firstChanged(s.liveness, (l) => ({ ...l, checked_at: "2026-02-01T09:59:58Z" })),
      quorvant: {
        ...q,
        agents: firstChanged(q.agents, (a) => ({ ...a, last_heartbeat_at: "2026-02-01T09:59:58Z", updated_at: "2026-02-01T09:59:58Z" })),
      },
    }));
    expect(feedWith(memory, moved).got).toBe(first);
  });

  it.each([
    [
      "a protocol agent's name",
      withStatus((s) => ({ ...s, quorvant: { ...q, agents: q.agents!.map((a) => ({ ...a, name: `${a.name} Jr` })) } })),
    ],
    [
      "a roster entry's name",
      withStatus((s) => ({ ...s, roster: [...(s.roster ?? []), ...q.agents!.map((a) => ({ agent_id: a.agent_id, name: "Renamed" }))] })),
    ],
    ["the plan's coordinator", withStatus((s) => ({ ...s, quorvant: { ...q, current_plan: { ...q.current_plan, coordinator: "Nia" } } }))],
    [
      "a public message",
      withStatus((s) => ({
        ...s,
        quorvant: {
          ...q,
          recent_public_messages: firstChanged(q.recent_public_messages, (m) => ({ ...m, content: "Logo first, then docs" })),
        },
      })),
    ],
    ["a protocol event", withStatus((s) => ({ ...s, recentEvents: listOf<AcpEvent>(s.recentEvents).filter((e) => e.event_id !== "e9") }))],
    ["a persona's name", { ...input, personas: input.personas.map((p) => ({ ...p, name: `${p.name} Q` })) }],
    ["a task's summary", { ...input, tasks: firstChanged(input.tasks, (t) => ({ ...t, state: "blocked", summary: "the new brief" })) }],
    ["the owner's name", { ...input, sessionMeta: { ...input.sessionMeta, ownerName: "Robin" } }],
  ])("builds the feed again when %s changed", (_why, next) => {
    const memory = builders();
    const first = feedWith(memory, input).got;
    const { got, fresh } = feedWith(memory, next);
    expect(got).toEqual(fresh);
    expect(got).not.toEqual(first);
  });
});
