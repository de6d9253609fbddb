// Every pushed snapshot and event merged into the store.

import { getLiveStream, type LiveEvent, type LiveSnapshot } from "../live/live-stream";
import type { AcpStatus } from "../operating/protocol";
import { storeEnv } from "./environment";
import { hydrateControlRoom, ownerFromMeta } from "./hydrate";
import { loadJdHistory } from "./loaders";
import { requestNaturalization } from "./naturalize";
import { isList, isRecord } from "../guards";
import { lastCall, rememberingListReader } from "../memo";
import { createFeedBuilder, type FeedBuilder } from "../operating/feed";
import type { ContextBuilder } from "../operating/roster";
import { createContextBuilder, protocolTaskIndex } from "../operating/roster";
import { readList } from "../read-shape";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, recountToday, todayCounts } from "./normalizers";
import { getListOf } from "./reads";
import {
  readAssumption,
  readAuditEntry,
  readBenchEntry,
  readChannelMessage,
  readDecision,
  readLiveAgentStatus,
  readLiveMessage,
  readPersona,
  readPersonas,
  readSessionMeta,
  readSkill,
  readTask,
  readTasks,
  readTodayBrief,
  readUlvekBand,
} from "./read-records";
import { readRoles } from "./role-slugs";
import type { ChannelMessage, LiveMessage, Persona, SessionMeta, Task, TodayBrief, UlvekBand } from "./records";
import { shareUnchanged } from "./share-unchanged";
import { createTeamMerger, type TeamMerger } from "./team-merger";
import { createTodayCounter } from "./today-counter";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";
import { withOperatingModel } from "./with-operating-model";

export const LIVE_MESSAGE_LIMIT = 500;

/** The lists an update replaces, each read item by item through the same reader as at hydration. */
const REPLACED_LISTS = {
  bench: readBenchEntry,
  assumptions: readAssumption,
  skills: readSkill,
  decisions: readDecision,
  channel: readChannelMessage,
  audit: readAuditEntry,
  liveMessages: readLiveMessage,
  liveAgentStatuses: readLiveAgentStatus,
} as const satisfies { [K in keyof ControlRoomState]?: (raw: unknown) => ItemOf<ControlRoomState[K]> | undefined };

type ItemOf<L> = L extends readonly (infer T)[] ? T : never;
type ReplacedList = keyof typeof REPLACED_LISTS;
type ListReaders = { [K in ReplacedList]: (raw: unknown) => ControlRoomState[K] };

/** The steps of a merge; a merger that remembers its last inputs gives each step a memory. */
interface MergeSteps {
  lists: ListReaders;
  personas: (raw: unknown) => Persona[];
  tasks: (raw: unknown) => Task[];
  team: TeamMerger;
  normalized: (personas: Persona[]) => Persona[];
  sessionMeta: (raw: unknown) => SessionMeta;
  today: (raw: unknown, nowMs: number) => TodayBrief;
  ulvek: (raw: unknown) => UlvekBand;
  counted: typeof todayCounts;
  contextOf?: ContextBuilder;
  feedOf?: FeedBuilder;
}

function listReaders(reader: <T>(read: (raw: unknown) => T | undefined) => (raw: unknown) => T[]): ListReaders {
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(REPLACED_LISTS) as ReplacedList[]) out[key] = reader<unknown>(REPLACED_LISTS[key]);
  return out as ListReaders;
}

const FULL_STEPS: MergeSteps = {
  lists: listReaders(readList),
  personas: (raw) => normalizePersonas(readPersonas(raw)),
  tasks: readTasks,
  team: mergeAcpIntoTeam,
  normalized: normalizePersonas,
  sessionMeta: readSessionMeta,
  today: readTodayBrief,
  ulvek: readUlvekBand,
  counted: todayCounts,
};

function rememberingSteps(): MergeSteps {
  const readPersonaList = rememberingListReader(readPersona);
  const normalizeRead = lastCall(normalizePersonas);
  // The team merge and the operating model look the status's tasks up in one index.
  const statusTasks = protocolTaskIndex();
  return {
    lists: listReaders(rememberingListReader),
    personas: (raw) => normalizeRead(readPersonaList(raw)),
    tasks: rememberingListReader(readTask),
    team: createTeamMerger(statusTasks),
    normalized: lastCall(normalizePersonas),
    sessionMeta: lastCall(readSessionMeta),
    today: lastCall(readTodayBrief),
    ulvek: lastCall(readUlvekBand),
    counted: createTodayCounter(),
    contextOf: createContextBuilder(statusTasks),
    feedOf: createFeedBuilder(),
  };
}

function replacedLists(steps: MergeSteps, payload: Record<string, unknown>): Partial<Pick<ControlRoomState, ReplacedList>> {
  const out: Record<string, unknown> = {};
  for (const key of Object.keys(REPLACED_LISTS) as ReplacedList[]) {
    if (isList(payload[key])) out[key] = steps.lists[key](payload[key]);
  }
  return out;
}

/** Every member of an update that mergeWith reads. */
const MERGED_MEMBERS = ["acpStatus", "personas", "tasks", "sessionMeta", "today", "ulvek", ...Object.keys(REPLACED_LISTS)];

function mergeWith(steps: MergeSteps, state: ControlRoomState, payload: Record<string, unknown>, nowMs: number): ControlRoomState {
  const acp = isRecord(payload.acpStatus) ? (payload.acpStatus as AcpStatus) : undefined;
  const merged = steps.team(
    acp,
    isList(payload.personas) ? steps.personas(payload.personas) : state.personas,
    isList(payload.tasks) ? steps.tasks(payload.tasks) : state.tasks,
    nowMs,
  );
  // The team as the state holds it wherever it is equal: the team's check-in times move the
  // protocol's agents every update, and what is built from the team below keeps its memory.
  const personas = shareUnchanged(state.personas, steps.normalized(merged.personas));
  const tasks = shareUnchanged(state.tasks, merged.tasks);
  const metaTaken = isRecord(payload.sessionMeta);
  const meta = metaTaken ? steps.sessionMeta(payload.sessionMeta) : state.sessionMeta;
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
    ...replacedLists(steps, payload),
    personas,
    tasks,
    sessionMeta: meta,
    project,
  };
  if (isRecord(payload.today)) next.today = steps.today(payload.today, nowMs);
  if (isRecord(payload.ulvek)) next.ulvek = steps.ulvek(payload.ulvek);
  return withOperatingModel(recountToday(next, steps.counted), acp, nowMs, steps.contextOf, steps.feedOf);
}

/**
 * One update payload merged into the state. A list member replaces its list (so a failed
 * list request, sent as [], empties it); a missing, null or wrongly typed member keeps
 * the present value. Every member taken is read into its record types first.
 */
export function mergeUpdate(state: ControlRoomState, payload: Record<string, unknown>, nowMs: number): ControlRoomState {
  return mergeWith(FULL_STEPS, state, payload, nowMs);
}

export type UpdateMerger = typeof mergeUpdate;

/**
 * A merger for a stream of updates: gives what mergeUpdate gives, but remembers the last
 * payload and what it built from it, so the parts of an update equal to the last one's are
 * not read or looked up again and a cycle costs what changed.
 */
export function createUpdateMerger(): UpdateMerger {
  const steps = rememberingSteps();
  let last: Record<string, unknown> = {};
  return (state, incoming, nowMs) => {
    // Only the members the merge reads are compared: the rest of the update is never looked at.
    const payload = { ...incoming };
    for (const key of MERGED_MEMBERS) if (Object.hasOwn(incoming, key)) payload[key] = shareUnchanged(last[key], incoming[key]);
    last = payload;
    return mergeWith(steps, state, payload, nowMs);
  };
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
  const merge = createUpdateMerger();
  const onSnapshot = (snapshot: LiveSnapshot) => {
    if (snapshot.type === "today.snapshot") {
      void hydrateControlRoom();
      return;
    }
    // The merged state keeps the present one's objects wherever they are equal, so the views
    // given them do not draw again (an update with nothing new leaves the state as it was).
    const present = getControlRoomState();
    setState((s) => shareUnchanged(s, merge(s, snapshot, storeEnv.now())));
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
