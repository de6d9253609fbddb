import type { FeedBuilder } from "../operating/feed";
import { buildOperatingModel } from "../operating/model";
import type { AcpStatus } from "../operating/protocol";
import type { ContextBuilder } from "../operating/roster";
import type { OperatingModel } from "../operating/types";
import { shareUnchanged } from "./share-unchanged";
import type { ControlRoomState } from "./state";

/** The state with its operating model rebuilt; without a status, from the present model's facts.
 *  The rebuilt model keeps the present model's objects wherever they are equal (the model
 *  itself when nothing changed), so a view given an unchanged part is given the same object. */
export function withOperatingModel(
  state: ControlRoomState,
  acpStatus: AcpStatus | null | undefined,
  nowMs: number,
  contextOf?: ContextBuilder,
  feedOf?: FeedBuilder,
): ControlRoomState {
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
    contextOf,
    feedOf,
  );
  return { ...state, operating: keepEqualParts(state.operating, operating) };
}

function keepEqualParts(present: OperatingModel, built: OperatingModel): OperatingModel {
  const shared = shareUnchanged(present, built);
  // The feed is the communication list under a second name: it stays one list.
  if (built.feed !== built.operatingCommunication || shared.feed === shared.operatingCommunication) return shared;
  return { ...shared, feed: shared.operatingCommunication };
}
