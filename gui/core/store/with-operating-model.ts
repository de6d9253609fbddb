import { buildOperatingModel } from "../operating/model";
import type { AcpStatus } from "../api/protocol";
import type { ControlRoomState } from "./state";

/**
 * The state with its operating model rebuilt from the protocol status as read
 * (readAcpStatus); without a status, from the present model's roster, check-ins and events.
 */
export function withOperatingModel(state: ControlRoomState, acpStatus: AcpStatus | null | undefined, nowMs: number): ControlRoomState {
  const acp: AcpStatus = acpStatus ?? {
    protocol: "ACP",
    liveness: state.operating.liveness,
    roster: state.operating.roster,
    recentEvents: state.operating.events,
  };
  const operating = buildOperatingModel(
    {
      acpStatus: acp,
      project: state.project,
      personas: state.personas,
      tasks: state.tasks,
      bench: state.bench,
      assumptions: state.assumptions,
      decisions: state.decisions,
      memory: state.memory,
      ulvek: state.ulvek,
      sessionMeta: state.sessionMeta,
      skills: state.skills,
      skillAssignments: state.skillAssignments,
      jdHistory: state.jdHistory,
    },
    nowMs,
  );
  return { ...state, operating };
}
