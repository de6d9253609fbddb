// The first full load: 17 reads at once, each with its fallback, drawn as soon as they are in;
// then the per-role loaders, each drawn once when it is done. While the agents' daemon is not
// there yet (its socket refuses connections), nothing is drawn of the fallbacks: the load
// waits until the daemon answers and then reads again what failed.

import { storeEnv } from "./environment";
import { loadJdHistory, loadSkillAssignments } from "./loaders";
import { loadMemory } from "./memory";
import { requestNaturalization } from "./naturalize";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, settingsFromHealthConfig } from "./normalizers";
import { currentProjectFrom, projectsFromSessionList } from "./projects";
import { isRecord } from "../guards";
import { getRoute } from "../api/request-route";
import { isDaemonConnectionFailure, reachesDaemon } from "../api/daemon-reachability";
import { whenDaemonAnswers } from "./daemon-answers";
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
import type { Project, SessionList, SessionMeta } from "./records";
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

/** What a reader is handed: the reply, or undefined when the request failed. */
type ReplyReader<T> = (raw: unknown, now: number) => T;

const recordOrNull = <T>(raw: unknown): T | null => (isRecord(raw) ? (raw as T) : null);

/** The 17 reads of the first load, in the order they are made: the state's name of each
 *  reply, its route and its reader (which gives the fallback for a failed request). */
export const HYDRATION_READS = {
  personas: { route: "personas", read: readPersonas },
  tasks: { route: "tasks", read: readTasks },
  decisions: { route: "decisions", read: readDecisions },
  channel: { route: "channel", read: readChannel },
  today: { route: "today", read: readTodayBrief },
  ulvek: { route: "ulvek/band", read: readUlvekBand },
  audit: { route: "audit/sentences", read: readAudit },
  liveMessages: { route: "live/recent", read: readLiveMessages },
  liveAgentStatuses: { route: "live/agents_status", read: readLiveAgentStatuses },
  roles: { route: "roles", read: readRoleRecords },
  sessionMeta: { route: "session/meta", read: readSessionMeta },
  skills: { route: "skills", read: readSkills },
  healthConfig: { route: "health/config", read: (raw: unknown): unknown => raw ?? null },
  bench: { route: "bench", read: readBench },
  assumptions: { route: "acp/assumptions", read: readAssumptions },
  acpStatus: { route: "acp/status", read: (raw: unknown) => readAcpStatus(raw) ?? null },
  sessionList: { route: "sessions/list", read: recordOrNull<SessionList> },
} satisfies Record<string, { route: string; read: ReplyReader<unknown> }>;

type HydrationKey = keyof typeof HYDRATION_READS;
const HYDRATION_KEYS = Object.keys(HYDRATION_READS) as HydrationKey[];

/** The first load's replies, each read into its record types (a failed read gives its fallback). */
export type HydrationReads = { [K in HydrationKey]: ReturnType<(typeof HYDRATION_READS)[K]["read"]> };

/** What the per-role reads give. */
export type RoleReads = Pick<ControlRoomState, "jdHistory" | "memory" | "skillAssignments">;

type Answer = { ok: true; raw: unknown } | { ok: false; error: unknown };

async function ask(route: string): Promise<Answer> {
  try {
    return { ok: true, raw: await getRoute<unknown>(route) };
  } catch (error) {
    return { ok: false, error };
  }
}

type Answers = Record<HydrationKey, Answer>;

/** The reads of `keys`, all at once, in the table's order. */
async function askAll(keys: readonly HydrationKey[]): Promise<Partial<Answers>> {
  const answers = await Promise.all(keys.map((key) => ask(HYDRATION_READS[key].route)));
  return Object.fromEntries(keys.map((key, i) => [key, answers[i]]));
}

/**
 * The 17 reads of the first load, all at once. When some could not reach the daemon, the
 * daemon was not there yet: the reads that failed are made again, once, when it answers
 * (at once when another read of this load reached it), so no fallback stands for a reply
 * the daemon would have given.
 */
export async function askControlRoom(daemonAnswers: () => Promise<void> = whenDaemonAnswers): Promise<Answers> {
  const answers = (await askAll(HYDRATION_KEYS)) as Answers;
  const failed = HYDRATION_KEYS.filter((key) => !answers[key].ok);
  const unreached = failed.some((key) => {
    const answer = answers[key];
    return !answer.ok && isDaemonConnectionFailure(answer.error);
  });
  if (unreached) {
    const reached = HYDRATION_KEYS.some((key) => answers[key].ok && reachesDaemon(HYDRATION_READS[key].route));
    if (!reached) await daemonAnswers();
    Object.assign(answers, await askAll(failed));
  }
  return answers;
}

/** Each answer read into its record types; a failed request gives the reader's fallback. */
export function readAnswers(answers: Answers, now: number): HydrationReads {
  const reads = Object.fromEntries(
    HYDRATION_KEYS.map((key) => {
      const answer = answers[key];
      return [key, HYDRATION_READS[key].read(answer.ok ? answer.raw : undefined, now)];
    }),
  );
  return reads as HydrationReads;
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

/**
 * The first full load: the 17 reads written at once, then the three per-role loaders, each
 * written once when it is done. `onFirstState` hears when the 17 reads are in the store,
 * before any per-role read is made: the window can show the project while the rest of a big
 * team's reads come.
 */
export async function hydrateControlRoom(onFirstState?: () => void): Promise<void> {
  try {
    const answers = await askControlRoom();
    // Taken once the replies are in: the daemon may have kept the load waiting.
    const now = storeEnv.now();
    const reads = readAnswers(answers, now);
    // Until the per-role answers come, the ones already shown stay.
    setState((present) =>
      joinControlRoom(
        present,
        reads,
        { jdHistory: present.jdHistory, memory: present.memory, skillAssignments: present.skillAssignments },
        now,
      ),
    );
    onFirstState?.();

    const written =
      <K extends keyof RoleReads>(key: K) =>
      (value: RoleReads[K]) =>
        setState((present) => withOperatingModel({ ...present, [key]: value }, reads.acpStatus, now));
    await Promise.all([
      loadJdHistory(reads.roles).then(written("jdHistory")),
      loadMemory(reads.roles).then(written("memory")),
      loadSkillAssignments(reads.roles).then(written("skillAssignments")),
    ]);
    requestNaturalization(getControlRoomState());
  } catch (error) {
    storeEnv.warn("[control-room] hydrate failed", error);
  }
}
