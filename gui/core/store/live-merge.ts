// Every pushed snapshot and event merged into the store.

import { getLiveStream, type LiveEvent, type LiveSnapshot } from "../live/live-stream";
import type { AcpStatus } from "../operating/protocol";
import { storeEnv } from "./environment";
import { hydrateControlRoom, ownerFromMeta } from "./hydrate";
import { loadJdHistory } from "./loaders";
import { requestNaturalization } from "./naturalize";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, recountToday } from "./normalizers";
import { getList, isList, isRecord } from "./reads";
import { readRoles } from "./role-slugs";
import type { ChannelMessage, LiveMessage, Persona, SessionMeta, Task, TodayBrief, UlvekBand } from "./records";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";
import { withOperatingModel } from "./with-operating-model";

export const LIVE_MESSAGE_LIMIT = 500;

const REPLACED_LISTS = ["bench", "assumptions", "skills", "decisions", "channel", "audit", "liveMessages", "liveAgentStatuses"] as const;

/**
 * One update payload merged into the state. A list member replaces its list (so a failed
 * list request, sent as [], empties it); a missing, null or wrongly typed member keeps
 * the present value.
 */
export function mergeUpdate(state: ControlRoomState, payload: Record<string, unknown>, nowMs: number): ControlRoomState {
  const acp = isRecord(payload.acpStatus) ? (payload.acpStatus as AcpStatus) : undefined;
  const merged = mergeAcpIntoTeam(
    acp,
    isList(payload.personas) ? normalizePersonas(payload.personas as Persona[]) : state.personas,
    isList(payload.tasks) ? (payload.tasks as Task[]) : state.tasks,
    nowMs,
  );
  const personas = normalizePersonas(merged.personas);
  const metaTaken = isRecord(payload.sessionMeta);
  const meta = metaTaken ? (payload.sessionMeta as SessionMeta) : state.sessionMeta;
  const project = metaTaken
    ? {
        ...projectFromSessionMeta(meta, personas.length, nowMs),
        id: state.project.id || "current",
        createdAt: state.project.createdAt,
      }
    : state.project;

  const next: ControlRoomState = {
    ...state,
    ...ownerFromMeta(state, meta, false),
    personas,
    tasks: merged.tasks,
    sessionMeta: meta,
    project,
  };
  const lists = next as unknown as Record<string, unknown>;
  for (const key of REPLACED_LISTS) if (isList(payload[key])) lists[key] = payload[key];
  if (isRecord(payload.today)) next.today = payload.today as unknown as TodayBrief;
  if (isRecord(payload.ulvek)) next.ulvek = payload.ulvek as unknown as UlvekBand;
  return withOperatingModel(recountToday(next), acp, nowMs);
}

export function appendLiveMessage(state: ControlRoomState, message: LiveMessage): ControlRoomState {
  return { ...state, liveMessages: [...state.liveMessages.slice(-(LIVE_MESSAGE_LIMIT - 1)), message] };
}

export function prependChannelMessage(state: ControlRoomState, message: ChannelMessage): ControlRoomState {
  return { ...state, channel: [message, ...state.channel] };
}

async function refreshJd(): Promise<void> {
  try {
    const present = getControlRoomState();
    // Without the role list the present history stays: an empty map would wipe it.
    const [personas, jdHistory] = await Promise.all([
      getList<Persona>("personas", present.personas),
      readRoles().then((roles) => (roles ? loadJdHistory(roles) : present.jdHistory)),
    ]);
    setState((s) => ({ ...s, personas: normalizePersonas(personas), jdHistory }));
  } catch {
    // a later update brings the same facts
  }
}

export function subscribeLiveUpdates(): () => void {
  const stream = getLiveStream();
  const onSnapshot = (snapshot: LiveSnapshot) => {
    if (snapshot.type === "today.snapshot") {
      void hydrateControlRoom();
      return;
    }
    setState((s) => mergeUpdate(s, snapshot, storeEnv.now()));
    requestNaturalization(getControlRoomState());
  };
  const payloadOf = (event: LiveEvent) => event.payload;
  const stops = [
    stream.subscribeSnapshot(onSnapshot),
    stream.subscribe("live.message", (e) => {
      if (isRecord(payloadOf(e))) setState((s) => appendLiveMessage(s, payloadOf(e) as unknown as LiveMessage));
    }),
    stream.subscribe("channel.message", (e) => {
      if (isRecord(payloadOf(e))) setState((s) => prependChannelMessage(s, payloadOf(e) as unknown as ChannelMessage));
    }),
    stream.subscribe("jd.published", () => void refreshJd()),
    stream.subscribe("constitution.updated", () => undefined),
  ];
  return () => stops.forEach((stop) => stop());
}
