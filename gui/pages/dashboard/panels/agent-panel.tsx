// The agent centre panel: one teammate's status, health, guard, tasks, job description,
// skills, deliverables, receipts, drift, health summary and recent signed activity.

import { useMemo } from "react";
import {
  useActiveJd,
  useAuditFor,
  useMemoryFor,
  useOwnerAvatarStyle,
  usePersona,
  useSettings,
  useSkillsForPersona,
  useTasks,
  useTasksFor,
  useTodayPart,
} from "../../../core/store";
import type { Task } from "../../../core/store/records";
import { buildDriftCauses } from "../../../core/tables/drift";
import { buildObservationLog } from "../../../core/tables/health";
import type { PanelViewProps } from "../../../core/ui";
import { DriftDetectedPanel } from "./agent/drift-detected-panel";
import { useDashboardPolled, useDashboardValues } from "../dashboard-context";
import { AgentHeader } from "./agent/agent-header";
import { roleProfileFor } from "./agent/agent-tables";
import { agentSectionKey, deliverablesOf, qualityReceipts, workArtifactName, type AgentSection } from "./agent/agent-values";
import { ContinuityGuard } from "./agent/continuity-guard";
import { CurrentTasks } from "./agent/current-tasks";
import { DeliverablesSection } from "./agent/deliverables-section";
import { HealthSection } from "./agent/health-section";
import { JobDescription } from "./agent/job-description";
import { QualityReceipts } from "./agent/quality-receipts";
import { RecentActivity } from "./agent/recent-activity";
import { SkillsSection } from "./agent/skills-section";

export function AgentPanel({ panel }: PanelViewProps) {
  const roleCode = panel.roleCode ?? "";
  const persona = usePersona(roleCode);
  const values = useDashboardValues();
  const { deliverableList, ownerLabel, openPanel } = values;
  const { trustProfileByRoleCode, agentIdByRoleCode, driftRecordsByAgent, sweepByAgentId } = useDashboardPolled();
  const { agentSections, setAgentSections, setArtifactReturnRole } = values;
  const shippedToday = useTodayPart("shippedToday");
  const settings = useSettings();
  const allTasks = useTasks();
  const tasks = useTasksFor(roleCode);
  const memory = useMemoryFor(roleCode);
  const audit = useAuditFor(roleCode);
  const activeJd = useActiveJd(roleCode);
  const skills = useSkillsForPersona(roleCode);
  const avatarStyle = useOwnerAvatarStyle();

  const agentId = agentIdByRoleCode[roleCode];
  const sweepEntry = agentId ? sweepByAgentId.get(agentId) : undefined;
  const observations = useMemo(
    () => buildObservationLog(persona?.health ?? 100, agentId ? driftRecordsByAgent[agentId] : undefined, sweepEntry),
    [persona?.health, agentId, driftRecordsByAgent, sweepEntry],
  );
  const causes = useMemo(() => buildDriftCauses(sweepEntry), [sweepEntry]);

  if (!persona) return null;
  const profile = trustProfileByRoleCode.get(roleCode);
  const ctxPct = profile?.contextWindowPct;
  const drifting = persona.status === "drifting";
  const isChief = roleCode === "[COS]";
  const section = (name: AgentSection) => {
    const key = agentSectionKey(roleCode, name);
    return { open: agentSections[key] ?? false, onToggle: () => setAgentSections((map) => ({ ...map, [key]: !(map[key] ?? false) })) };
  };
  const openWork = (task: Task) => {
    setArtifactReturnRole(roleCode);
    openPanel({ kind: "artifact", name: workArtifactName(task) });
  };

  // Keyed by the role: every open flag inside (dialogs, the drift panel's lists) starts fresh
  // for another teammate.
  return (
    <div key={roleCode} className="h-full overflow-y-auto" data-testid="agent-panel">
      <div className="mx-auto flex max-w-4xl flex-col gap-3 p-6">
        <AgentHeader
          persona={persona}
          agentId={agentId}
          ctxPct={ctxPct}
          memories={memory.length}
          avatarStyle={avatarStyle}
          onBack={() => openPanel({ kind: "home" })}
        />
        {!isChief && <ContinuityGuard name={persona.name} paused={settings.pauseAutoSwap} drifting={drifting} {...section("continuity")} />}
        <CurrentTasks tasks={tasks} onOpenWork={openWork} />
        <JobDescription active={activeJd} profile={roleProfileFor(roleCode, ownerLabel)} {...section("jd")} />
        <SkillsSection name={persona.name} harness={persona.harness} skills={skills} {...section("skills")} />
        <DeliverablesSection
          name={persona.name}
          drifting={drifting}
          deliverables={deliverablesOf(deliverableList, persona.name, roleCode)}
          {...section("deliverables")}
        />
        <QualityReceipts receipts={qualityReceipts(persona.name, shippedToday, tasks, allTasks)} {...section("receipts")} />
        {drifting && (
          <DriftDetectedPanel
            agent={persona}
            ctxPct={ctxPct}
            profile={profile}
            settings={settings}
            observations={observations}
            causes={causes}
            ownerAvatarStyle={avatarStyle}
          />
        )}
        <HealthSection
          health={persona.health}
          drifting={drifting}
          harness={persona.harness}
          ctxPct={ctxPct}
          observations={observations.length}
          memory={memory}
          {...section("health-memory")}
        />
        <RecentActivity entries={audit} />
      </div>
    </div>
  );
}
