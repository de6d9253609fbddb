// The first full load: 17 reads at once, each with its fallback, then the per-role loaders,
// then one write.

import type { AcpStatus } from "../operating/protocol";
import { storeEnv } from "./environment";
import { loadJdHistory, loadSkillAssignments } from "./loaders";
import { loadMemory } from "./memory";
import { requestNaturalization } from "./naturalize";
import { mergeAcpIntoTeam, normalizePersonas, projectFromSessionMeta, settingsFromHealthConfig } from "./normalizers";
import { currentProjectFrom, projectsFromSessionList } from "./projects";
import { isRecord } from "../guards";
import { getOr, getRead } from "./reads";
import {
  readAssumptions, readAudit, readBench, readChannel, readDecisions, readLiveAgentStatuses, readLiveMessages,
  readPersonas, readRoleRecords, readSessionMeta, readSkills, readTasks, readTodayBrief, readUlvekBand,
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
      meta.ownerAvatarSeed ||
      (meta.ownerName && present.ownerAvatarSeed === present.ownerName ? meta.ownerName : present.ownerAvatarSeed);
    owner.ownerAvatarStyle = meta.ownerAvatarStyle === "toon-head" || meta.ownerAvatarStyle === "pixel-art"
      ? meta.ownerAvatarStyle
      : present.ownerAvatarStyle;
  }
  return owner;
}

export async function hydrateControlRoom(): Promise<void> {
  try {
    const now = storeEnv.now();
    const [
      personas, tasks, decisions, channel, today, ulvek, audit, liveMessages, liveAgentStatuses, roles, sessionMeta,
      skills, healthConfig, bench, assumptions, acpStatus, sessionList,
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
      getOr<AcpStatus | null>("acp/status", null, isRecord),
      getOr<SessionList | null>("sessions/list", null, isRecord),
    ]);
    const [jdHistory, memory, skillAssignments] = await Promise.all([
      loadJdHistory(roles),
      loadMemory(roles),
      loadSkillAssignments(roles),
    ]);

    const listed = projectsFromSessionList(sessionList);
    const current = currentProjectFrom(listed, sessionList);
    const merged = mergeAcpIntoTeam(acpStatus, normalizePersonas(personas), tasks, now);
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

    setState((present) => {
      const projects = listed.length > 0
        ? listed.map((p) => (p.id === project.id ? project : p))
        : project.name
          ? [project]
          : present.projects;
      const next: ControlRoomState = {
        ...present,
        ...ownerFromMeta(present, sessionMeta, true),
        project,
        projects,
        sessionMeta,
        personas: team,
        bench,
        assumptions,
        jdHistory,
        memory,
        skills,
        skillAssignments,
        tasks: merged.tasks,
        decisions,
        channel,
        today,
        ulvek,
        audit,
        settings: settingsFromHealthConfig(healthConfig, present.settings),
        liveMessages,
        liveAgentStatuses,
      };
      return withOperatingModel(next, acpStatus, now);
    });
    requestNaturalization(getControlRoomState());
  } catch (error) {
    storeEnv.warn("[control-room] hydrate failed", error);
  }
}
