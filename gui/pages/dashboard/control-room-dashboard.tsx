// The Control Room's index page: action banner, overview strip, centre panel and prompt bar,
// with the inbox, live feed and progress column on the right. It polls the drift and usage
// figures every 30 seconds and computes what its panels and the trust views read; the panels
// read those values through the dashboard context.

import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  controlRoomActions, storeSelectors, useAssumptions, useAudit, useCenterPanel, useChannel, useLiveMessages,
  useOperating, useOwnerAvatarStyle, useOwnerName, usePersonas, useSettings, useSkillAssignments, useSkills, useStore,
  useTasks, useToday, useUlvek,
} from "../../core/store";
import type { CenterPanel } from "../../core/store/records";
import { clamp, DragHandle, type PanelTable } from "../../core/ui";
import { ActionBanner } from "./action-banner";
import { CenterPanelView } from "./center-panel";
import {
  blockerCardsByTask, buildDashboardFeed, buildDeliverableList, buildTaskProgress, buildTaskRows, chiefOfStaffNameOf,
  openDecisionsOf, ownerLabelOf, pendingAssumptionsOf, skillsOfRole, sweepByAgent,
} from "./computed";
import { DashboardContext, type DashboardValues, type SweepMark } from "../../core/dashboard/dashboard-context";
import { OverviewStrip } from "./overview-strip";
import { DASHBOARD_SIZES } from "./panel-links";
import { HomePanel } from "./panels/home-panel";
import { PromptBar } from "./prompt-bar";
import type { Recipient } from "./prompt";
import { RightColumn } from "./right-column/right-column";
import { buildTrustProfiles, byRoleCode } from "../../core/tables/trust-profiles";
import { useDashboardPolls } from "./use-dashboard-polls";

const NO_PANELS: PanelTable = {};

export interface ControlRoomDashboardProps {
  /** The centre panels by kind (the application's table); a kind without one shows home. */
  panels?: PanelTable;
}

export function ControlRoomDashboard({ panels = NO_PANELS }: ControlRoomDashboardProps) {
  const today = useToday();
  const personas = usePersonas();
  const tasks = useTasks();
  const liveMessages = useLiveMessages();
  const channel = useChannel("all");
  const assumptions = useAssumptions();
  const operating = useOperating();
  const settings = useSettings();
  const centerPanel = useCenterPanel();
  const ownerName = useOwnerName();
  const avatarStyle = useOwnerAvatarStyle();
  const ulvek = useUlvek();
  const audit = useAudit();
  const nowMs = useStore(storeSelectors.nowMs);
  const skills = useSkills();
  const skillAssignments = useSkillAssignments();

  const [dismissedDecisionIds, setDismissed] = useState<ReadonlySet<string>>(() => new Set());
  const [rightWidth, setRightWidth] = useState<number>(DASHBOARD_SIZES.rightColumn.initial);
  const [stripHeight, setStripHeight] = useState<number>(DASHBOARD_SIZES.overviewStrip.initial);
  const [sections, setSections] = useState<Record<string, boolean>>({});
  const [agentSections, setAgentSections] = useState<Record<string, boolean>>({});
  const [artifactContentCache, setArtifactContentCache] = useState<Record<string, string>>({});
  const [artifactReturnRole, setArtifactReturnRole] = useState<string | null>(null);
  const [sweepFlags, setSweepFlags] = useState<Record<string, SweepMark>>({});
  const [expandedDeliverable, setExpandedDeliverable] = useState<string | null>(null);
  const [deliverableComment, setDeliverableComment] = useState("");
  const panelScroll = useRef<HTMLDivElement>(null);

  const { agentIdByRoleCode, sweepEntries, driftRecordsByAgent, usageReport } = useDashboardPolls();

  // Another panel opens at its top. The first one already does, and touching its scroll
  // position would lay out the whole window before the first frame.
  const shownPanel = useRef(centerPanel);
  useEffect(() => {
    if (shownPanel.current === centerPanel) return;
    shownPanel.current = centerPanel;
    const scroller = panelScroll.current?.querySelector<HTMLElement>('[class*="overflow-y-auto"]');
    if (scroller) scroller.scrollTop = 0;
  }, [centerPanel]);

  const ownerLabel = ownerLabelOf(ownerName);
  const chiefOfStaffName = useMemo(() => chiefOfStaffNameOf(personas), [personas]);
  const dashboardFeed = useMemo(() => buildDashboardFeed(channel, liveMessages, operating, personas), [channel, liveMessages, operating, personas]);
  const taskRows = useMemo(() => buildTaskRows(tasks, personas), [tasks, personas]);
  const taskProgress = useMemo(() => buildTaskProgress(taskRows), [taskRows]);
  const blockerCardByTask = useMemo(() => blockerCardsByTask(operating.blockerCards), [operating.blockerCards]);
  const openDecisions = useMemo(() => openDecisionsOf(today.decisions, dismissedDecisionIds), [today.decisions, dismissedDecisionIds]);
  const pendingAssumptions = useMemo(() => pendingAssumptionsOf(assumptions), [assumptions]);
  const sweepByAgentId = useMemo(() => sweepByAgent(sweepEntries), [sweepEntries]);
  const trustProfiles = useMemo(
    () => buildTrustProfiles({ personas, ulvek, settings, audit, agentIdByRoleCode, sweepByAgentId, sweepEntries }),
    [personas, ulvek, settings, audit, agentIdByRoleCode, sweepByAgentId, sweepEntries],
  );
  const trustProfileByRoleCode = useMemo(() => byRoleCode(trustProfiles), [trustProfiles]);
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

  const send = useCallback((recipient: Recipient, text: string) => {
    if (recipient.kind === "team") controlRoomActions.messageTeam(text);
    else controlRoomActions.messagePersona(recipient.roleCode, text);
  }, []);

  const values: DashboardValues = useMemo(
    () => ({
      openPanel, ownerLabel, chiefOfStaffName, dashboardFeed, taskRows, taskProgress, blockerCardByTask, openDecisions, pendingAssumptions,
      agentIdByRoleCode, sweepEntries, sweepByAgentId, driftRecordsByAgent, usageReport, trustProfiles, trustProfileByRoleCode,
      deliverableList, skillsOfRole: skillsOfRoleCode, isSectionOpen, toggleSectionOpen: toggleSection,
      agentSections, setAgentSections, artifactContentCache, setArtifactContentCache, artifactReturnRole, setArtifactReturnRole,
      sweepFlags, setSweepFlags, expandedDeliverable, setExpandedDeliverable, deliverableComment, setDeliverableComment,
    }),
    [
      openPanel, ownerLabel, chiefOfStaffName, dashboardFeed, taskRows, taskProgress, blockerCardByTask, openDecisions, pendingAssumptions,
      agentIdByRoleCode, sweepEntries, sweepByAgentId, driftRecordsByAgent, usageReport, trustProfiles, trustProfileByRoleCode,
      deliverableList, skillsOfRoleCode, isSectionOpen, toggleSection,
      agentSections, artifactContentCache, artifactReturnRole, sweepFlags, expandedDeliverable, deliverableComment,
    ],
  );

  const stripHandle = (min: number, max: number) => () => {
    const start = stripHeight;
    return (_dx: number, dy: number) => setStripHeight(clamp(start + dy, min, max));
  };
  const sizes = DASHBOARD_SIZES.overviewStrip;

  return (
    <DashboardContext.Provider value={values}>
      <div className="flex h-full min-h-0 flex-col" data-testid="control-room-dashboard">
        <ActionBanner
          decisions={openDecisions}
          personas={personas}
          onRespond={controlRoomActions.respondToDecision}
          onReview={(id) => openPanel({ kind: "inbox-item", id })}
          onDismiss={(id) => setDismissed((present) => new Set(present).add(id))}
        />
        <div className="flex min-h-0 flex-1">
          <div className="flex min-w-0 flex-1 flex-col">
            <OverviewStrip
              height={stripHeight}
              feed={dashboardFeed}
              chiefOfStaffName={chiefOfStaffName}
              personas={personas}
              operating={operating}
              today={today}
              avatarStyle={avatarStyle}
              nowMs={nowMs}
              openPanel={openPanel}
            />
            <DragHandle orientation="horizontal" label="Resize overview" onStart={stripHandle(sizes.minAbove, sizes.maxAbove)} />
            {/* The centre panel keeps at least half of its column and never less than 240px. */}
            <div ref={panelScroll} className="dashboard-centre min-h-[max(240px,50%)] flex-1 basis-0" data-testid="center-panel">
              <CenterPanelView panel={centerPanel} personas={personas} table={panels} Home={HomePanel} />
            </div>
            <DragHandle orientation="horizontal" label="Resize centre panel" onStart={stripHandle(sizes.minBelow, sizes.maxBelow)} />
            <PromptBar personas={personas} chiefOfStaffName={chiefOfStaffName} avatarStyle={avatarStyle} artifact={artifact} onSend={send} />
          </div>
          <DragHandle
            orientation="vertical"
            label="Resize right column"
            onStart={() => {
              const start = rightWidth;
              return (dx) => setRightWidth(clamp(start - dx, DASHBOARD_SIZES.rightColumn.min, DASHBOARD_SIZES.rightColumn.max));
            }}
          />
          <RightColumn width={rightWidth} />
        </div>
      </div>
    </DashboardContext.Provider>
  );
}
