// @vitest-environment node
import { describe, expect, it } from "vitest";
import fixture from "../../test/fixtures/operating-input.json";
import type { AcpStatus } from "../operating/protocol";
import { createInitialState, type ControlRoomState } from "./state";
import { withOperatingModel } from "./with-operating-model";

const input = fixture.input as unknown as Partial<ControlRoomState> & { acpStatus: AcpStatus };

function built(acp: AcpStatus = structuredClone(input.acpStatus)): ControlRoomState {
  const { acpStatus: _, ...lists } = structuredClone(input);
  return withOperatingModel({ ...createInitialState(fixture.nowMs), ...lists }, acp, fixture.nowMs);
}

describe("withOperatingModel on a state that has a model", () => {
  it("keeps the present model itself when the rebuilt one is equal", () => {
    const present = built();
    expect(withOperatingModel(present, structuredClone(input.acpStatus), fixture.nowMs).operating).toBe(present.operating);
  });

  it("keeps the unchanged parts of a changed model, and the feed one list with the communication", () => {
    const present = built();
    const acp = structuredClone(input.acpStatus);
    const events = acp.recentEvents as Record<string, unknown>[];
    events.push({
      ...events[3],
      event_id: "e11",
      summary: "Handoff: Ada finished the plan. Bo, review it",
      timestamp_utc: "2026-02-01T09:59:00Z",
    });
    const next = withOperatingModel(present, acp, fixture.nowMs).operating;
    expect(next).not.toBe(present.operating);
    expect(next.roster).toBe(present.operating.roster);
    expect(next.liveness).toBe(present.operating.liveness);
    expect(next.feed).toBe(next.operatingCommunication);
    expect(next.feed).not.toBe(present.operating.feed);
  });
});
