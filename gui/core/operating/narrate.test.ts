import { describe, expect, it } from "vitest";
import type { Persona, Task } from "../store/records";
import { readAcpStatus } from "../store/read-records";
import { narrateEvent, narrateEventText, PROTOCOL_EVENT_KINDS } from "./narrate";
import type { AcpEvent, AcpStatus } from "../api/protocol";
import { buildContext } from "./roster";

const acp: AcpStatus = {
  quorvant: {
    agents: [
      { agent_id: "ag_ada", name: "Ada", title: "Chief of Staff", current_task_id: "task_plan-launch" },
      { agent_id: "ag_cpp", name: "C++ Lead", title: "Engineering Lead [ENG]", current_task_id: "t_api" },
      { agent_id: "ag_bo", name: "Bo", title: "Designer" },
    ],
    tasks: [
      { task_id: "t_api", assigned_to: "ag_cpp", summary: "Build the API", depends_on: ["t_missing", "t_spec"] },
      { task_id: "t_spec", assigned_to: "ag_bo", summary: "draft-api-spec" },
      { task_id: "t_plan", assigned_to: "ag_ada", summary: "Plan" },
    ],
  },
};
const personas: Persona[] = [{ roleCode: "[COS]", name: "Ada", title: "Chief of Staff" }];
const tasks: Task[] = [{ id: "t_api", summary: "Build the API" }];
const ctx = buildContext(acp, personas, tasks);

const ev = (kind: string, extra: Partial<AcpEvent> = {}): AcpEvent => ({
  event_id: "e1",
  kind,
  actor_id: "ag_cpp",
  actor_name: "C++ Lead",
  timestamp_utc: "2026-01-01T00:00:00Z",
  ...extra,
});

describe("narrateEvent", () => {
  it("narrates exactly the 22 protocol kinds", () => {
    expect(PROTOCOL_EVENT_KINDS).toHaveLength(22);
    expect(narrateEvent(ctx, ev("lease_exploded", { summary: "boom" }))).toBeUndefined();
  });

  it.each([
    ["session_scaffolded", {}, undefined],
    ["message_routed", { summary: "routed" }, undefined],
    [
      "wake_packet_written",
      { task_id: "t_api" },
      "I'm working on building the API. I know @Bo owns drafting api spec; I'll keep @Ada in the loop.",
    ],
    [
      "wake_packet_written",
      { actor_id: "ag_ada", actor_name: "Ada", task_id: undefined },
      "I'm working on plan launch. If I need help, I'll pull in @Ada and the owner directly.",
    ],
    ["wake_packet_written", { actor_id: "ag_bo", actor_name: "Bo" }, "I'm checked in and ready for the next assignment."],
    ["lease_claimed", { actor_id: "ag_bo", task_id: "task_write-docs" }, "I'm starting writing docs now."],
    ["lease_claimed", { task_id: "task_write-docs" }, "I'm starting building the API now."],
    ["lease_claimed", { actor_id: "ag_bo", summary: "Bo took a lease" }, "Bo took a lease"],
    [
      "handoff_filed",
      { summary: "Handoff: C++ Lead finished the API. @Bo, take it from here" },
      "I'm done with the API. @Bo, take it from here",
    ],
    ["receipt_filed", { summary: "Receipt: Output: artifacts/api.md" }, undefined],
    ["receipt_filed", { summary: "Filed: C++ Lead: done" }, undefined],
    ["receipt_filed", { summary: "Filed: tests pass" }, "I added the receipt: tests pass"],
    ["receipt_filed", { summary: "C++ Lead filed a receipt for the API" }, "C++ Lead filed a receipt for the API"],
    ["drift_report_filed", { summary: "Drift: tone changed", target_id: "ag_bo" }, "tone changed"],
    ["blocker_filed", { summary: "Blocker: Bo, blocked on assets", target_id: "ag_bo, ag_x" }, "@Bo, waiting on assets"],
    ["blocker_filed", {}, "I need help before I can keep moving."],
    [
      "assumption_made",
      { summary: "Assumption recorded: EU launch first" },
      "I'm assuming EU launch first for now. Mirel can correct this if needed.",
    ],
    ["assumption_reviewed", { summary: "Owner marked assumption as accepted" }, "CEO reviewed the assumption as accepted"],
    ["bench_activated", {}, "C++ Lead is joining the active team for this phase."],
    ["agent_benched", { actor_name: undefined }, "I is moving to the bench until the work needs them again."],
    ["liveness_stale", {}, "I'm going to check on C++ Lead; C++ Lead has not checked in recently."],
    ["liveness_dead", { actor_name: undefined }, "I'm following up on a missed check-in and holding the work until the team is clear."],
    ["liveness_recovered", {}, "C++ Lead is checked in again. I am moving the work back into the normal flow."],
    ["protocol_guard", { severity: "critical" }, "I held a suspicious operating-file change for review before it could affect the team."],
    ["protocol_guard_scan", {}, "I noticed something unusual in the team's operating files and marked it for review."],
    ["ulvek_advisory", { summary: "Heartbeat  gap on \u201Capi\u201D" }, "check-in gap on api"],
    ["deliverable_completed", { summary: "Not yet known." }, undefined],
  ])("%s %o", (kind, extra, expected) => {
    expect(narrateEventText(ctx, ev(kind, extra as Partial<AcpEvent>))).toBe(expected);
  });

  it("builds the message with its speaker, type and severity", () => {
    expect(narrateEvent(ctx, ev("liveness_stale", { severity: "warning" }))).toEqual({
      id: "op_e1",
      type: "conversation",
      fromName: "Mirel",
      fromRole: "Chief of Staff",
      fromFramework: "ZELK",
      agentId: "ag_cpp",
      content: "I'm going to check on C++ Lead; C++ Lead has not checked in recently.",
      at: "2026-01-01T00:00:00Z",
      severity: 0.5,
    });
    expect(narrateEvent(ctx, ev("blocker_filed", { actor_role: "Lead", severity: "critical" }))).toMatchObject({
      type: "channel",
      fromName: "C++ Lead",
      fromRole: "Lead",
      fromFramework: "ZELK",
      severity: 1,
    });
    expect(narrateEvent(ctx, ev("deliverable_completed", { summary: "Done", severity: "critical", actor_name: undefined }))).toMatchObject({
      type: "system",
      fromName: "ZELK",
      fromRole: "Team",
    });
  });

  it("narrates a handoff whose target's name is no text, and a wait on a task whose summary is none", () => {
    const odd = buildContext(
      readAcpStatus({
        quorvant: {
          agents: [
            { agent_id: "ag_cpp", name: "C++ Lead", title: "Engineering Lead [ENG]", current_task_id: "t_api" },
            { agent_id: "ag_7", name: 7 },
          ],
          tasks: [
            { task_id: "t_api", assigned_to: "ag_cpp", summary: "Build the API", depends_on: ["t_spec"] },
            { task_id: "t_spec", assigned_to: "ag_7", summary: 7 },
          ],
        },
      }),
      [],
      [{ id: "t_api", summary: "Build the API" }],
    );
    expect(narrateEventText(odd, ev("handoff_filed", { target_id: "ag_7", summary: "Handoff: C++ Lead finished the API. 7, yours" }))).toBe(
      "C++ Lead finished the API. 7, yours",
    );
    expect(narrateEventText(odd, ev("wake_packet_written", { task_id: "t_api" }))).toBe(
      "I'm working on building the API. I know @team owns the next piece; I'll keep @Mirel in the loop.",
    );
  });
});
