// The first full load: 17 reads at once, each with its fallback, drawn as soon as they are in;
// then the per-role loaders, drawn in batches as they answer.

import type { AcpStatus } from "../api/protocol";
import { storeEnv } from "./environment";
import { loadJdHistory, loadSkillAssignments } from "./loaders";
import { loadMemory } from "./memory";
import { requestNaturalization } from "./naturalize";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, settingsFromHealthConfig } from "./normalizers";
import { currentProjectFrom, projectsFromSessionList } from "./projects";
import { isRecord } from "../guards";
import { getOr, getRead } from "./reads";
import {
  readAcpStatus,
  readAssumptions,
  readAudit,
  readBench,
  readChannel,
  readDecisions,
  readLiveAgentStatuses,
  readLiveMessages,
  readPersonas,
  readRoleRecords,
  readSessionMeta,
  readSkills,
  readTasks,
  readTodayBrief,
  readUlvekBand,
} from "./read-records";
import type { Persona, Project, RoleRecord, SessionList, SessionMeta, Task } from "./records";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";
import { withOperatingModel } from "./with-operating-model";

/** The owner fields follow the session metadata; the avatar seed follows the name when it was the name. */
export function ownerFromMeta(present: ControlRoomState, meta: SessionMeta, withAvatar: boolean): Partial<ControlRoomState> {
  const owner: Partial<ControlRoomState> = {
    ownerName: meta.ownerName || present.ownerName,
    ownerTitle: meta.ownerTitle || present.ownerTitle,
  };
  if (withAvatar) {
    owner.ownerAvatarSeed =
      meta.ownerAvatarSeed || (meta.ownerName && present.ownerAvatarSeed === present.ownerName ? meta.ownerName : present.ownerAvatarSeed);
    owner.ownerAvatarStyle =
      meta.ownerAvatarStyle === "toon-head" || meta.ownerAvatarStyle === "pixel-art" ? meta.ownerAvatarStyle : present.ownerAvatarStyle;
  }
  return owner;
}

/** The first load's replies, each read into its record types (a failed read gives its fallback). */
export interface HydrationReads {
  personas: Persona[];
  tasks: Task[];
  decisions: ControlRoomState["decisions"];
  channel: ControlRoomState["channel"];
  today: ControlRoomState["today"];
  ulvek: ControlRoomState["ulvek"];
  audit: ControlRoomState["audit"];
  liveMessages: ControlRoomState["liveMessages"];
  liveAgentStatuses: ControlRoomState["liveAgentStatuses"];
  roles: RoleRecord[] | undefined;
  sessionMeta: SessionMeta;
  skills: ControlRoomState["skills"];
  healthConfig: unknown;
  bench: ControlRoomState["bench"];
  assumptions: ControlRoomState["assumptions"];
  acpStatus: AcpStatus | null;
  sessionList: SessionList | null;
}

/** What the per-role reads give. */
export type RoleReads = Pick<ControlRoomState, "jdHistory" | "memory" | "skillAssignments">;

/** The 17 reads of the first load, all at once. */
export async function readControlRoom(now: number): Promise<HydrationReads> {
  const [
    personas,
    tasks,
    decisions,
    channel,
    today,
    ulvek,
    audit,
    liveMessages,
    liveAgentStatuses,
    roles,
    sessionMeta,
    skills,
    healthConfig,
    bench,
    assumptions,
    acpStatus,
    sessionList,
  ] = await Promise.all([
    getRead("personas", readPersonas),
    getRead("tasks", readTasks),
    getRead("decisions", readDecisions),
    getRead("channel", readChannel),
    getRead("today", (raw) => readTodayBrief(raw, now)),
    getRead("ulvek/band", readUlvekBand),
    getRead("audit/sentences", readAudit),
    getRead("live/recent", readLiveMessages),
    getRead("live/agents_status", readLiveAgentStatuses),
    getRead("roles", readRoleRecords),
    getRead("session/meta", readSessionMeta),
    getRead("skills", readSkills),
    getOr<unknown>("health/config", null),
    getRead("bench", readBench),
    getRead("acp/assumptions", readAssumptions),
    getRead("acp/status", (raw) => readAcpStatus(raw) ?? null),
    getOr<SessionList | null>("sessions/list", null, isRecord),
  ]);
  return {
    personas,
    tasks,
    decisions,
    channel,
    today,
    ulvek,
    audit,
    liveMessages,
    liveAgentStatuses,
    roles,
    sessionMeta,
    skills,
    healthConfig,
    bench,
    assumptions,
    acpStatus,
    sessionList,
  };
}

/** The state the first load makes of its reads and the per-role reads: a plain function. */
export function joinControlRoom(present: ControlRoomState, reads: HydrationReads, perRole: RoleReads, now: number): ControlRoomState {
  const { sessionMeta, sessionList, acpStatus } = reads;
  const listed = projectsFromSessionList(sessionList);
  const current = currentProjectFrom(listed, sessionList);
  const merged = mergeAcpIntoTeam(acpStatus, normalizePersonas(reads.personas), reads.tasks, now);
  const team = normalizePersonas(merged.personas);
  const fromMeta = projectFromSessionMeta(sessionMeta, team.length, now);
  // A metadata reply without a name or brief (a failed read among them) does not rename
  // the project the project list already knows.
  const metaNames = !!(sessionMeta.projectName || sessionMeta.projectDescription);
  const project: Project = current
    ? {
        ...current,
        ...fromMeta,
        id: current.id,
        createdAt: current.createdAt,
        ...(metaNames ? {} : { name: current.name, description: current.description }),
      }
    : fromMeta;
  const projects = listed.length > 0 ? listed.map((p) => (p.id === project.id ? project : p)) : project.name ? [project] : present.projects;
  const next: ControlRoomState = {
    ...present,
    ...ownerFromMeta(present, sessionMeta, true),
    project,
    projects,
    sessionMeta,
    personas: team,
    bench: reads.bench,
    assumptions: reads.assumptions,
    ...perRole,
    skills: reads.skills,
    tasks: merged.tasks,
    decisions: reads.decisions,
    channel: reads.channel,
    today: reads.today,
    ulvek: reads.ulvek,
    audit: reads.audit,
    settings: settingsFromHealthConfig(reads.healthConfig, present.settings),
    liveMessages: reads.liveMessages,
    liveAgentStatuses: reads.liveAgentStatuses,
  };
  return withOperatingModel(next, acpStatus, now);
}

/** How long the page waits at least between two writes of the per-role answers. */
export const ROLE_WRITE_INTERVAL_MS = 100;

/**
 * A writer of answers that keep arriving: `offer` writes at once when the last write is at
 * least `intervalMs` old by `now`, else drops the offer (a later one or the final follows);
 * `finish` writes the final. An offer is a function that reads the value, called only when
 * it is written.
 */
export function throttledWriter<T>(write: (value: T) => void, intervalMs: number, now: () => number) {
  let last = -Infinity;
  return {
    offer(read: () => T) {
      const at = now();
      if (at - last < intervalMs) return;
      last = at;
      write(read());
    },
    finish(value: T) {
      write(value);
    },
  };
}

/** `read`, called at most once. */
function once<T>(read: () => T): () => T {
  let done = false;
  let value: T;
  return () => {
    if (!done) [value, done] = [read(), true];
    return value;
  };
}

/**
 * The first full load: the 17 reads drawn at once, then the per-role reads (a few roles at a
 * time) drawn in batches as they answer, then their final answers. `onFirstState` hears when
 * the 17 reads are in the store, before any per-role read is made: the window can show the
 * project while the rest of a big team's reads come.
 */
export async function hydrateControlRoom(onFirstState?: () => void): Promise<void> {
  try {
    const now = storeEnv.now();
    const reads = await readControlRoom(now);
    const roleReadsOf = ({ jdHistory, memory, skillAssignments }: RoleReads): RoleReads => ({ jdHistory, memory, skillAssignments });
    // Until the per-role answers come, the ones already shown stay.
    setState((present) => joinControlRoom(present, reads, roleReadsOf(present), now));
    onFirstState?.();

    // Each loader's latest answers, read (joined) only for a write, and once.
    const shown = roleReadsOf(getControlRoomState());
    const partial: { [K in keyof RoleReads]: () => RoleReads[K] } = {
      jdHistory: () => shown.jdHistory,
      memory: () => shown.memory,
      skillAssignments: () => shown.skillAssignments,
    };
    const writer = throttledWriter(
      (perRole: RoleReads) => setState((present) => withOperatingModel({ ...present, ...perRole }, reads.acpStatus, now)),
      ROLE_WRITE_INTERVAL_MS,
      storeEnv.now,
    );
    const heard =
      <K extends keyof RoleReads>(key: K) =>
      (read: () => RoleReads[K]) => {
        partial[key] = once(read) as (typeof partial)[K];
        writer.offer(() => ({ jdHistory: partial.jdHistory(), memory: partial.memory(), skillAssignments: partial.skillAssignments() }));
      };
    const [jdHistory, memory, skillAssignments] = await Promise.all([
      loadJdHistory(reads.roles, heard("jdHistory")),
      loadMemory(reads.roles, heard("memory")),
      loadSkillAssignments(reads.roles, heard("skillAssignments")),
    ]);
    writer.finish({ jdHistory, memory, skillAssignments });
    requestNaturalization(getControlRoomState());
  } catch (error) {
    storeEnv.warn("[control-room] hydrate failed", error);
  }
}
