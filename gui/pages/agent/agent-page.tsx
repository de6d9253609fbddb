// The full page of one agent: the strip of its state, then six tabs, and a way to message it.

import { useState } from "react";
import {
  useActiveJd,
  useAuditFor,
  useJdHistory,
  useMemoryFor,
  useOwnerAvatarStyle,
  usePersona,
  useSettings,
  useSkillsForHarness,
  useSkillsForPersona,
} from "../../core/store";
import { mergeClassNames, PageFrame, rowKey } from "../../core/ui";
import { AgentAuditTab } from "./agent-audit-tab";
import { AgentHealthTab } from "./agent-health-tab";
import { AgentJdTab } from "./agent-jd-tab";
import { AgentMemoryTab } from "./agent-memory-tab";
import { AgentOverviewTab } from "./agent-overview-tab";
import { AgentSkillsTab } from "./agent-skills-tab";
import { AGENT_PAGE_TABS, agentFrameTexts, agentNameOf, type AgentTabId } from "./agent-texts";
import { MessagePersonaButton } from "./message-persona-button";
import { SummaryStrip } from "./summary-strip";

export function AgentPage({ roleCode }: { roleCode: string }) {
  const persona = usePersona(roleCode);
  const activeJd = useActiveJd(roleCode);
  const jdHistory = useJdHistory(roleCode);
  const memory = useMemoryFor(roleCode);
  const audit = useAuditFor(roleCode);
  const assigned = useSkillsForPersona(roleCode);
  const harnessSkills = useSkillsForHarness(persona?.harness ?? "");
  const settings = useSettings();
  const avatarStyle = useOwnerAvatarStyle();
  const [tab, setTab] = useState<AgentTabId>("overview");

  if (!persona) {
    return <p className="p-6 text-sm text-muted-foreground">Agent not found: {roleCode}</p>;
  }
  const texts = agentFrameTexts(persona);

  return (
    <PageFrame
      eyebrow={texts.eyebrow}
      title={texts.title}
      subtitle={texts.subtitle}
      actions={<MessagePersonaButton roleCode={roleCode} name={agentNameOf(persona)} />}
    >
      <div className="flex flex-col gap-5">
        <SummaryStrip persona={persona} avatarStyle={avatarStyle} memory={memory} activeJd={activeJd} />
        <div role="tablist" aria-label="Agent" className="flex flex-wrap gap-1 border-b border-border/50">
          {AGENT_PAGE_TABS.map((entry, i, all) => (
            <button
              key={rowKey(all, i, "id")}
              type="button"
              role="tab"
              aria-selected={tab === entry.id}
              className={mergeClassNames(
                "-mb-px border-b-2 px-3 py-2 text-xs",
                tab === entry.id ? "border-primary text-foreground" : "border-transparent text-muted-foreground hover:text-foreground",
              )}
              onClick={() => setTab(entry.id)}
            >
              {entry.label}
            </button>
          ))}
        </div>
        <div role="tabpanel" aria-label={AGENT_PAGE_TABS.find((t) => t.id === tab)?.label}>
          {tab === "overview" && <AgentOverviewTab persona={persona} assigned={assigned} memory={memory} audit={audit} />}
          {tab === "jd" && <AgentJdTab activeJd={activeJd} history={jdHistory} />}
          {tab === "skills" && <AgentSkillsTab persona={persona} assigned={assigned} harnessSkills={harnessSkills} />}
          {tab === "memory" && <AgentMemoryTab memory={memory} />}
          {tab === "health" && <AgentHealthTab persona={persona} settings={settings} />}
          {tab === "audit" && <AgentAuditTab audit={audit} />}
        </div>
      </div>
    </PageFrame>
  );
}
