// Named reads of the state, for hooks and for code outside views.

import type { AuditEntry, ChannelMessage, JdVersion, MemoryEntry, Skill, Task } from "./records";
import type { ControlRoomState } from "./state";
import { getControlRoomState } from "./store";

type S = ControlRoomState;

export const EMPTY_JD_HISTORY: readonly JdVersion[] = Object.freeze([]);

export const storeSelectors = {
  ownerName: (s: S) => s.ownerName,
  ownerTitle: (s: S) => s.ownerTitle,
  ownerAvatarSeed: (s: S) => s.ownerAvatarSeed,
  ownerAvatarStyle: (s: S) => s.ownerAvatarStyle,
  centerPanel: (s: S) => s.centerPanel,
  project: (s: S) => s.project,
  projects: (s: S) => s.projects,
  personas: (s: S) => s.personas,
  bench: (s: S) => s.bench,
  assumptions: (s: S) => s.assumptions,
  persona: (roleCode: string) => (s: S) => s.personas.find((p) => p.roleCode === roleCode),
  decisions: (s: S) => s.decisions,
  channel: (s: S) => s.channel,
  audit: (s: S) => s.audit,
  skills: (s: S) => s.skills,
  skillAssignments: (s: S) => s.skillAssignments,
  skillsForPersona: (roleCode: string) => (s: S) => skillsForPersona(s.skills, s.skillAssignments, roleCode),
  skillsForHarness: (harness: string) => (s: S) => s.skills.filter((skill) => skill.harness === harness),
  jdHistory: (roleCode: string) => (s: S) => (s.jdHistory[roleCode] as readonly JdVersion[] | undefined) ?? EMPTY_JD_HISTORY,
  activeJd: (roleCode: string) => (s: S) => s.jdHistory[roleCode]?.find((v) => v.isActive),
  memoryFor: (roleCode: string) => (s: S) => memoryFor(s.memory, roleCode),
  auditFor: (roleCode: string) => (s: S) => auditFor(s.audit, roleCode),
  tasksFor: (roleCode: string) => (s: S) => tasksFor(s.tasks, roleCode),
  allMemory: (s: S) => s.memory,
  ulvek: (s: S) => s.ulvek,
  today: (s: S) => s.today,
  liveMessages: (s: S) => s.liveMessages,
  liveAgentStatuses: (s: S) => s.liveAgentStatuses,
  operating: (s: S) => s.operating,
  settings: (s: S) => s.settings,
  nowMs: (s: S) => s.nowMs,
  harnesses: (s: S) => harnessesOf(s.skills),
};

export function skillsForPersona(skills: Skill[], assignments: { skillId: string; roleCode: string }[], roleCode: string): Skill[] {
  const ids = new Set(assignments.filter((a) => a.roleCode === roleCode).map((a) => a.skillId));
  return skills.filter((skill) => ids.has(skill.id));
}

export function memoryFor(memory: MemoryEntry[], roleCode: string): MemoryEntry[] {
  return memory.filter((m) => m.roleCode === roleCode);
}

export function auditFor(audit: AuditEntry[], roleCode: string): AuditEntry[] {
  return audit.filter((a) => a.byRoleCode === roleCode);
}

export function tasksFor(tasks: Task[], roleCode: string): Task[] {
  return tasks.filter((t) => t.assignedTo === roleCode);
}

export function harnessesOf(skills: Skill[]): string[] {
  return [...new Set(skills.map((s) => s.harness).filter((h): h is string => !!h))];
}

export type ChannelFilter = "all" | "decisions" | "drift" | "memory" | "headcount" | "approvals" | (string & {});

export function filterChannel(messages: ChannelMessage[], filter: ChannelFilter): ChannelMessage[] {
  switch (filter) {
    case "decisions":
      return messages.filter((m) => m.kind === "escalation");
    case "drift":
      return messages.filter((m) => typeof m.severity === "number");
    case "memory":
      return messages.filter((m) => /canon|wrote|filed memory/i.test(m.text ?? ""));
    case "headcount":
      return messages.filter((m) => /hire|headcount/i.test(m.text ?? ""));
    case "approvals":
      return messages.filter((m) => !!m.decisionId);
    default:
      return messages;
  }
}

export function getMemoryFor(roleCode: string): MemoryEntry[] {
  return memoryFor(getControlRoomState().memory, roleCode);
}

export function getAuditFor(roleCode: string): AuditEntry[] {
  return auditFor(getControlRoomState().audit, roleCode);
}

export function getTasksFor(roleCode: string): Task[] {
  return tasksFor(getControlRoomState().tasks, roleCode);
}
