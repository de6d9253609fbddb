// Every pushed snapshot and event merged into the store. An update's way to a view: the
// live stream hands its snapshot to `subscribeLiveUpdates`; `mergePushedUpdate` runs the
// plain merge (`mergeUpdate`: each member read, the team merged, today recounted, the
// operating model rebuilt) and shares its result against the state before; `setState`
// writes it, and the views' selector hooks (hooks.ts) draw the parts that are new objects.

import { isList, isRecord } from "../guards";
import { getLiveStream, type LiveEvent, type LiveSnapshot } from "../live/live-stream";
import { storeEnv } from "./environment";
import { hydrateControlRoom, ownerFromMeta } from "./hydrate";
import { loadJdHistory } from "./loaders";
import { requestNaturalization } from "./naturalize";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, recountToday } from "./normalizers";
import { getListOf } from "./reads";
import {
  readAcpStatus,
  readAssumptions,
  readAudit,
  readBench,
  readChannel,
  readChannelMessage,
  readDecisions,
  readLiveAgentStatuses,
  readLiveMessage,
  readLiveMessages,
  readPersonas,
  readSessionMeta,
  readSkills,
  readTasks,
  readTodayBrief,
  readUlvekBand,
} from "./read-records";
import { readRoles } from "./role-slugs";
import type { ChannelMessage, LiveMessage } from "./records";
import { shareUnchanged } from "./share-unchanged";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";
import { withOperatingModel } from "./with-operating-model";

export const LIVE_MESSAGE_LIMIT = 500;

/** The lists an update replaces, each read item by item through the same reader as at hydration. */
const REPLACED_LISTS = {
  bench: readBench,
  assumptions: readAssumptions,
  skills: readSkills,
  decisions: readDecisions,
  channel: readChannel,
  audit: readAudit,
  liveMessages: readLiveMessages,
  liveAgentStatuses: readLiveAgentStatuses,
} as const satisfies { [K in keyof ControlRoomState]?: (raw: unknown) => ControlRoomState[K] };

type ReplacedList = keyof typeof REPLACED_LISTS;

function replacedLists(payload: Record<string, unknown>): Partial<Pick<ControlRoomState, ReplacedList>> {
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(REPLACED_LISTS) as ReplacedList[]) {
    if (isList(payload[key])) out[key] = REPLACED_LISTS[key](payload[key]);
  }
  return out;
}

/**
 * One update payload merged into the state. A list member replaces its list (so a failed
 * list request, sent as [], empties it); a missing, null or wrongly typed member keeps
 * the present value. Every member taken is read into its record types first, the protocol
 * status once (readAcpStatus) for both the team and the operating model.
 */
export function mergeUpdate(state: ControlRoomState, payload: Record<string, unknown>, nowMs: number): ControlRoomState {
  const acp = readAcpStatus(payload.acpStatus);
  const merged = mergeAcpIntoTeam(
    acp,
    isList(payload.personas) ? normalizePersonas(readPersonas(payload.personas)) : state.personas,
    isList(payload.tasks) ? readTasks(payload.tasks) : state.tasks,
    nowMs,
    state.personas,
  );
  const personas = normalizePersonas(merged.personas);
  const metaTaken = isRecord(payload.sessionMeta);
  const meta = metaTaken ? readSessionMeta(payload.sessionMeta) : state.sessionMeta;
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
    ...replacedLists(payload),
    personas,
    tasks: merged.tasks,
    sessionMeta: meta,
    project,
  };
  if (isRecord(payload.today)) next.today = readTodayBrief(payload.today, nowMs);
  if (isRecord(payload.ulvek)) next.ulvek = readUlvekBand(payload.ulvek);
  return withOperatingModel(recountToday(next), acp, nowMs);
}

/**
 * A pushed update as the page takes it: the plain merge, then one structural share of its
 * result against the present state. Every part equal to the present one is the present
 * object itself (the whole state when nothing changed), so a view's selector sees an
 * unchanged part as the same value and only what changed is drawn again.
 */
export function mergePushedUpdate(present: ControlRoomState, payload: Record<string, unknown>, nowMs: number): ControlRoomState {
  const next = shareUnchanged(present, mergeUpdate(present, payload, nowMs));
  const { operating } = next;
  // The feed is the communication list under a second name: it stays one list.
  if (operating.feed === operating.operatingCommunication) return next;
  return { ...next, operating: { ...operating, feed: operating.operatingCommunication } };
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
      getListOf("personas", readPersonas, present.personas),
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
    // An update with nothing new leaves the state as it was: nothing is drawn or reworded.
    const present = getControlRoomState();
    setState((s) => mergePushedUpdate(s, snapshot, storeEnv.now()));
    const merged = getControlRoomState();
    if (merged !== present) requestNaturalization(merged);
  };
  const payloadOf = (event: LiveEvent) => event.payload;
  const stops = [
    stream.subscribeSnapshot(onSnapshot),
    stream.subscribe("live.message", (e) => {
      const message = readLiveMessage(payloadOf(e));
      if (message) setState((s) => appendLiveMessage(s, message));
    }),
    stream.subscribe("channel.message", (e) => {
      const message = readChannelMessage(payloadOf(e));
      if (message) setState((s) => prependChannelMessage(s, message));
    }),
    stream.subscribe("jd.published", () => void refreshJd()),
    stream.subscribe("constitution.updated", () => undefined),
  ];
  return () => stops.forEach((stop) => stop());
}
