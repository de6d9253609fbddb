// Selector hooks for the views. Derived lists are memoised on their inputs so that an
// unchanged state gives the same value and no extra render.

import { useMemo } from "react";
import type { OperatingModel } from "../operating/types";
import { feedSenders } from "../tables/feeds";
import type { JdVersion, TodayBrief } from "./records";
import {
  auditFor,
  EMPTY_JD_HISTORY,
  filterChannel,
  memoryFor,
  skillsForPersona,
  storeSelectors as sel,
  tasksFor,
  type ChannelFilter,
} from "./selectors";
import { sharedSelector } from "./shared-selector";
import { useStore } from "./store";

export const useOwnerName = () => useStore(sel.ownerName);
export const useOwnerTitle = () => useStore(sel.ownerTitle);
export const useOwnerAvatarSeed = () => useStore(sel.ownerAvatarSeed);
export const useOwnerAvatarStyle = () => useStore(sel.ownerAvatarStyle);
export const useCenterPanel = () => useStore(sel.centerPanel);
export const usePersonas = () => useStore(sel.personas);
export const useTasks = () => useStore((s) => s.tasks);
export const useBench = () => useStore(sel.bench);
export const useAssumptions = () => useStore(sel.assumptions);
export const useProject = () => useStore(sel.project);
export const useProjects = () => useStore(sel.projects);
export const useDecisions = () => useStore(sel.decisions);
export const useAudit = () => useStore(sel.audit);
export const useAllMemory = () => useStore(sel.allMemory);
export const useUlvek = () => useStore(sel.ulvek);
export const useSettings = () => useStore(sel.settings);
export const useSkills = () => useStore(sel.skills);
export const useSkillAssignments = () => useStore(sel.skillAssignments);
export const useLiveMessages = () => useStore(sel.liveMessages);

// The feeds' senders: the same list while the team's role codes, titles and harnesses are
// unchanged, so that a persona's new status does not build a feed again.
const feedSendersOf = sharedSelector((s) => feedSenders(s.personas));
export const useFeedSenders = () => useStore(feedSendersOf);

// One part of the operating model or of today's brief. Each pushed update rebuilds both, and
// parts a view does not show (the team's check-in times, the last action's time) move with
// every update: a view that reads only its parts draws again only when they change.
export const useOperatingPart = <K extends keyof OperatingModel>(key: K): OperatingModel[K] => useStore((s) => s.operating[key]);
export const useTodayPart = <K extends keyof TodayBrief>(key: K): TodayBrief[K] => useStore((s) => s.today[key]);

export function usePersona(roleCode: string) {
  const personas = usePersonas();
  return useMemo(() => personas.find((p) => p.roleCode === roleCode), [personas, roleCode]);
}

export function useChannel(filter: ChannelFilter = "decisions") {
  const channel = useStore(sel.channel);
  return useMemo(() => filterChannel(channel, filter), [channel, filter]);
}

export function useSkillsForHarness(harness: string) {
  const skills = useSkills();
  return useMemo(() => skills.filter((s) => s.harness === harness), [skills, harness]);
}

export function useSkillsForPersona(roleCode: string) {
  const skills = useSkills();
  const assignments = useSkillAssignments();
  return useMemo(() => skillsForPersona(skills, assignments, roleCode), [skills, assignments, roleCode]);
}

export function useJdHistory(roleCode: string): readonly JdVersion[] {
  return useStore((s) => (s.jdHistory[roleCode] as readonly JdVersion[] | undefined) ?? EMPTY_JD_HISTORY);
}

export function useActiveJd(roleCode: string): JdVersion | undefined {
  const history = useJdHistory(roleCode);
  return useMemo(() => history.find((v) => v.isActive), [history]);
}

export function useMemoryFor(roleCode: string) {
  const memory = useAllMemory();
  return useMemo(() => memoryFor(memory, roleCode), [memory, roleCode]);
}

export function useAuditFor(roleCode: string) {
  const audit = useAudit();
  return useMemo(() => auditFor(audit, roleCode), [audit, roleCode]);
}

export function useTasksFor(roleCode: string) {
  const tasks = useTasks();
  return useMemo(() => tasksFor(tasks, roleCode), [tasks, roleCode]);
}
