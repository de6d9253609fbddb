// @vitest-environment node
import { readFileSync, writeFileSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { defaultProject, defaultUlvekBand } from "../store/defaults";
import { buildOperatingModel } from "./model";
import type { OperatingInput } from "./types";

const fixture = (name: string) => resolve(import.meta.dirname, "../../test/fixtures", name);

describe("buildOperatingModel golden", () => {
  it("turns a protocol status and the store lists into the expected feed, cards, tiles and narrative", () => {
    const { nowMs, input } = JSON.parse(readFileSync(fixture("operating-input.json"), "utf8")) as { nowMs: number; input: OperatingInput };
    const model = buildOperatingModel(input, nowMs);
    const text = `${JSON.stringify(model, null, 2)}\n`;
    // Regenerate with UPDATE_GOLDEN=1 npx vitest run core/operating/model.test.ts, then review the diff.
    if (process.env.UPDATE_GOLDEN) writeFileSync(fixture("operating-expected.json"), text);
    expect(JSON.parse(text)).toEqual(JSON.parse(readFileSync(fixture("operating-expected.json"), "utf8")));
  });
});

const NOW = Date.parse("2026-02-01T10:00:00Z");

function bare(extra: Partial<OperatingInput> = {}): OperatingInput {
  return {
    acpStatus: null,
    project: defaultProject(NOW),
    personas: [],
    tasks: [],
    bench: [],
    assumptions: [],
    decisions: [],
    memory: [],
    ulvek: defaultUlvekBand(),
    sessionMeta: {},
    skills: [],
    skillAssignments: [],
    jdHistory: {},
    ...extra,
  };
}

describe("buildOperatingModel edges", () => {
  it("an empty project reads calm, with no lead and no project type", () => {
    const model = buildOperatingModel(bare(), NOW);
    const coordination = model.proofSignals.find((s) => s.id === "coordination")!;
    expect(model.blockerCards).toEqual([]);
    expect(coordination).toMatchObject({
      value: "0 updates · 0 handoffs",
      detail: "Work ownership is clear",
      evidence: "Recent coordination is visible",
      tone: "primary",
    });
    expect(model.contextNarrative.mirelMomentum).toBe("Chief of Staff role has not been seeded yet.");
    expect(model.contextNarrative.continuity[1].detail).toBe("Coordination lead pending.");
    expect(model.contextNarrative.strategicNote).toBe("Project context comes from the brief until more project details are available.");
    expect(model.contextNarrative.title).toBe("Current project");
    expect(model.updatedAt).toBeUndefined();
    expect(model.feed).toBe(model.operatingCommunication);
  });

  it("a wait without names, one handoff and two routed replies", () => {
    const model = buildOperatingModel(
      bare({
        acpStatus: {
          recentEvents: [
            { event_id: "h", kind: "handoff_filed", summary: "Handoff: notes" },
            { event_id: "r1", kind: "message_routed" },
            { event_id: "r2", kind: "message_routed" },
          ],
          quorvant: { blockers: [{ blocker_id: "b" }, { task_id: "no id" }] },
        },
      }),
      NOW,
    );
    expect(model.blockerCards.map((c) => c.title)).toEqual(["@Someone is waiting on @the unblock owner"]);
    expect(model.blockerCards[0].detail).toBe("Someone is waiting for the unblock owner to post the next reply for the waiting work.");
    expect(model.operatingLanes.find((l) => l.id === "handoffs")!.value).toBe("1 handoff · 2 replies");
  });

  it("a blocked task named by a public blocker shows the public message instead", () => {
    const model = buildOperatingModel(
      bare({
        tasks: [
          { id: "t1", state: "blocked", summary: "Ship" },
          { id: "t2", state: "blocked", summary: "Wire CI" },
        ],
        acpStatus: {
          quorvant: {
            recent_public_messages: [
              { message_id: "m", from: "a", kind: "blocker", task_id: "t1", content: "Need keys", at: "2026-02-01T09:00:00Z" },
            ],
          },
        },
      }),
      NOW,
    );
    expect(model.feed.map((m) => [m.id, m.content, m.severity])).toEqual([
      ["quorvant_m_2026-02-01T09:00:00Z", "Need keys", 0.5],
      ["op_task_blocked_t2", "I'm waiting on wiring CI. Mirel has the dependency on the board and is moving it forward.", 0.5],
    ]);
  });

  it("counts the tasks by state and by receipt for the tiles", () => {
    const model = buildOperatingModel(
      bare({
        tasks: [
          { id: "a", state: "in_flight" },
          { id: "b", state: "queued" },
          { id: "c", state: "blocked" },
          { id: "d", state: "blocked", receipt: { status: "partial" } },
          { id: "e", state: "shipped", receipt: { status: "verified" } },
          { id: "f", state: "shipped", receipt: { status: "failed" } },
          { id: "g", state: "shipped" },
          { id: "h", state: "abandoned", receipt: { status: "verified" } },
        ],
      }),
      NOW,
    );
    const lane = (id: string) => model.operatingLanes.find((l) => l.id === id)!;
    expect([lane("momentum").value, lane("momentum").detail]).toEqual(["4 moving · 3 shipped", "2 waiting items"]);
    expect([lane("receipts").value, lane("receipts").detail]).toEqual(["2 verified · 2 issues", "3 shipped tasks"]);
  });
});
