// What the Control Room reads from the store and computes for its views: the values its
// panels and the trust views read through the dashboard context, and what its own sections
// draw; and, apart from them, the drift and usage figures it polls every 30 seconds with the
// trust profiles built from them.

import { useCallback, useMemo, useState } from "react";
import {
  controlRoomActions,
  storeSelectors,
  useAssumptions,
  useAudit,
  useCenterPanel,
  useChannel,
  useFeedSenders,
  useLiveMessages,
  useOperatingPart,
  useOwnerAvatarStyle,
  useOwnerName,
  usePersonas,
  useSettings,
  useSkillAssignments,
  useSkills,
  useStore,
  useTasks,
  useTodayPart,
  useUlvek,
} from "../../core/store";
import type { CenterPanel } from "../../core/store/records";
import {
  blockerCardsByTask,
  buildDashboardFeed,
  buildDeliverableList,
  buildTaskProgress,
  buildTaskRows,
  chiefOfStaffNameOf,
  openDecisionsOf,
  ownerLabelOf,
  pendingAssumptionsOf,
  skillsOfRole,
  sweepByAgent,
} from "./computed";
import type { DashboardPolled, DashboardValues, SweepMark } from "./dashboard-context";
import { buildTrustProfiles, byRoleCode } from "../../core/tables/trust-profiles";
import { useDashboardPolls } from "./use-dashboard-polls";

/** `dismissedDecisionIds`: the decisions the owner closed in the action banner. */
export function useDashboardState(dismissedDecisionIds: ReadonlySet<string>) {
  // The parts of today's brief and of the operating model the dashboard shows, each read on
  // its own: the rest of both (the last action's time, the team's check-in times) moves with
  // every pushed update, and the dashboard draws again only when what it shows changed.
  const runningNow = useTodayPart("runningNow");
  const shippedToday = useTodayPart("shippedToday");
  const counts = useTodayPart("counts");
  const decisions = useTodayPart("decisions");
  const operatingCommunication = useOperatingPart("operatingCommunication");
  const blockerCards = useOperatingPart("blockerCards");
  const contextNarrative = useOperatingPart("contextNarrative");
  const proofSignals = useOperatingPart("proofSignals");
  const operatingLanes = useOperatingPart("operatingLanes");
  const personas = usePersonas();
  const senders = useFeedSenders();
  const tasks = useTasks();
  const liveMessages = useLiveMessages();
  const channel = useChannel("all");
  const assumptions = useAssumptions();
  const centerPanel = useCenterPanel();
  const ownerName = useOwnerName();
  const avatarStyle = useOwnerAvatarStyle();
  const nowMs = useStore(storeSelectors.nowMs);
  const skills = useSkills();
  const skillAssignments = useSkillAssignments();

  const [sections, setSections] = useState<Record<string, boolean>>({});
  const [agentSections, setAgentSections] = useState<Record<string, boolean>>({});
  const [artifactContentCache, setArtifactContentCache] = useState<Record<string, string>>({});
  const [artifactReturnRole, setArtifactReturnRole] = useState<string | null>(null);
  const [sweepFlags, setSweepFlags] = useState<Record<string, SweepMark>>({});
  const [expandedDeliverable, setExpandedDeliverable] = useState<string | null>(null);
  const [deliverableComment, setDeliverableComment] = useState("");

  const ownerLabel = ownerLabelOf(ownerName);
  const chiefOfStaffName = useMemo(() => chiefOfStaffNameOf(personas), [personas]);
  const today = useMemo(() => ({ runningNow, shippedToday, counts }), [runningNow, shippedToday, counts]);
  const operating = useMemo(() => ({ contextNarrative, proofSignals, operatingLanes }), [contextNarrative, proofSignals, operatingLanes]);
  const dashboardFeed = useMemo(
    () => buildDashboardFeed(channel, liveMessages, { operatingCommunication }, senders),
    [channel, liveMessages, operatingCommunication, senders],
  );
  const taskRows = useMemo(() => buildTaskRows(tasks, personas), [tasks, personas]);
  const taskProgress = useMemo(() => buildTaskProgress(taskRows), [taskRows]);
  const blockerCardByTask = useMemo(() => blockerCardsByTask(blockerCards), [blockerCards]);
  const openDecisions = useMemo(() => openDecisionsOf(decisions, dismissedDecisionIds), [decisions, dismissedDecisionIds]);
  const pendingAssumptions = useMemo(() => pendingAssumptionsOf(assumptions), [assumptions]);
  const skillsOfRoleCode = useCallback((roleCode: string) => skillsOfRole(roleCode, skills, skillAssignments), [skills, skillAssignments]);
  const deliverableList = useMemo(() => buildDeliverableList(personas, tasks, nowMs), [personas, tasks, nowMs]);

  const openPanel = useCallback((panel: CenterPanel) => controlRoomActions.setCenterPanel(panel), []);
  const isSectionOpen = useCallback((key: string, fallback: boolean) => sections[key] ?? fallback, [sections]);
  const toggleSection = useCallback(
    (key: string, fallback: boolean) => setSections((present) => ({ ...present, [key]: !(present[key] ?? fallback) })),
    [],
  );

  const artifact = useMemo(() => {
    if (centerPanel.kind !== "artifact" || !centerPanel.name) return undefined;
    return { name: centerPanel.name, creator: deliverableList.find((d) => d.name === centerPanel.name)?.by };
  }, [centerPanel, deliverableList]);

  const values: DashboardValues = useMemo(
    () => ({
      openPanel,
      ownerLabel,
      chiefOfStaffName,
      dashboardFeed,
      taskRows,
      taskProgress,
      blockerCardByTask,
      openDecisions,
      pendingAssumptions,
      deliverableList,
      skillsOfRole: skillsOfRoleCode,
      isSectionOpen,
      toggleSectionOpen: toggleSection,
      agentSections,
      setAgentSections,
      artifactContentCache,
      setArtifactContentCache,
      artifactReturnRole,
      setArtifactReturnRole,
      sweepFlags,
      setSweepFlags,
      expandedDeliverable,
      setExpandedDeliverable,
      deliverableComment,
      setDeliverableComment,
    }),
    [
      openPanel,
      ownerLabel,
      chiefOfStaffName,
      dashboardFeed,
      taskRows,
      taskProgress,
      blockerCardByTask,
      openDecisions,
      pendingAssumptions,
      deliverableList,
      skillsOfRoleCode,
      isSectionOpen,
      toggleSection,
      agentSections,
      artifactContentCache,
      artifactReturnRole,
      sweepFlags,
      expandedDeliverable,
      deliverableComment,
    ],
  );

  return { values, today, personas, operating, centerPanel, avatarStyle, nowMs, artifact };
}

/** The 30-second reads and the trust profiles built from them and the store's team and audit. */
export function useDashboardPolledValues(): DashboardPolled {
  const personas = usePersonas();
  const ulvek = useUlvek();
  const settings = useSettings();
  const audit = useAudit();
  const { agentIdByRoleCode, sweepEntries, driftRecordsByAgent, usageReport } = useDashboardPolls();
  const sweepByAgentId = useMemo(() => sweepByAgent(sweepEntries), [sweepEntries]);
  const trustProfiles = useMemo(
    () => buildTrustProfiles({ personas, ulvek, settings, audit, agentIdByRoleCode, sweepByAgentId, sweepEntries }),
    [personas, ulvek, settings, audit, agentIdByRoleCode, sweepByAgentId, sweepEntries],
  );
  const trustProfileByRoleCode = useMemo(() => byRoleCode(trustProfiles), [trustProfiles]);
  return useMemo(
    () => ({ agentIdByRoleCode, sweepEntries, sweepByAgentId, driftRecordsByAgent, usageReport, trustProfiles, trustProfileByRoleCode }),
    [agentIdByRoleCode, sweepEntries, sweepByAgentId, driftRecordsByAgent, usageReport, trustProfiles, trustProfileByRoleCode],
  );
}
