// The constitution: its signed version and chain, each section with its tunable rules, the
// pending amendment, compliance, the history, and the advisor at the bottom.

import { useState } from "react";
import { storeSelectors, useOwnerAvatarStyle, useOwnerName, usePersonas, useProject, useStore } from "../../core/store";
import { AdvisorPanel } from "./advisor-panel";
import { AuthorityCard } from "./authority-card";
import { CommunicationCard } from "./communication-card";
import { ComplianceCard } from "./compliance-card";
import { ConstitutionHeader } from "./constitution-header";
import { EscalationCard } from "./escalation-card";
import { ExplanationsCard } from "./explanations-card";
import { HistoryCard } from "./history-card";
import { IntegrityCard } from "./integrity-card";
import { OperationalCard } from "./operational-card";
import { PendingBanner } from "./pending-banner";
import { ProjectCard } from "./project-card";
import { ScopeCard } from "./scope-card";
import type { LockedReason } from "./section-card";
import { SECTION_TEXTS } from "./texts";
import { useConstitutionPage } from "./use-constitution-page";

type LockedCard = "project" | "integrity" | "authority";

export function ConstitutionPage() {
  const page = useConstitutionPage();
  const project = useProject();
  const personas = usePersonas();
  const ownerName = useOwnerName();
  const avatarStyle = useOwnerAvatarStyle();
  const now = useStore(storeSelectors.nowMs);
  const [explained, setExplained] = useState<LockedCard | null>(null);
  const locked = (card: LockedCard): LockedReason => ({
    text: SECTION_TEXTS[card].reason,
    open: explained === card,
    onToggle: () => setExplained((open) => (open === card ? null : card)),
  });
  const ruleProps = { rules: page.rules, onPropose: page.propose };
  const [advisorOpen, setAdvisorOpen] = useState(false);
  // The pending amendment's banner, where its buttons can be reached: in the page's flow, or,
  // while the advisor is open (which may propose it), docked right above the advisor.
  const pending = page.pending && (
    <PendingBanner
      amendment={page.pending}
      version={page.meta.version}
      busy={page.authorizing}
      docked={advisorOpen}
      onCancel={page.cancel}
      onAuthorize={() => void page.authorize(ownerName)}
    />
  );

  return (
    <div className="flex h-full min-h-0 flex-col" data-testid="constitution-page">
      <div className="min-h-[40%] flex-1 overflow-y-auto">
        <ConstitutionHeader
          projectName={project.name}
          meta={page.meta}
          compliance={page.compliance}
          boundCount={personas.length}
          now={now}
        />
        <div className="space-y-5 p-6">
          <ExplanationsCard />
          {!advisorOpen && pending}
          <div className="grid gap-4 lg:grid-cols-2">
            <ProjectCard projectName={project.name} meta={page.meta} locked={locked("project")} />
            <IntegrityCard meta={page.meta} now={now} locked={locked("integrity")} />
            <CommunicationCard {...ruleProps} />
            <AuthorityCard categories={page.rules.commitmentCategories} locked={locked("authority")} />
            <EscalationCard ownerName={ownerName} {...ruleProps} />
            <OperationalCard {...ruleProps} />
            <ScopeCard personas={personas} avatarStyle={avatarStyle} />
            <ComplianceCard compliance={page.compliance} now={now} />
            <HistoryCard history={page.history} currentVersion={page.meta.version} now={now} />
          </div>
        </div>
      </div>
      {advisorOpen && pending}
      <AdvisorPanel messages={page.messages} onAsk={page.ask} open={advisorOpen} onOpenChange={setAdvisorOpen} />
    </div>
  );
}
