// The trust centre with no focus: the header strip, the six figures, every agent's profile,
// the first critical agent's signals, the capabilities, the three logs and the key concepts.

import { CapabilityCards } from "./capability-cards";
import { KeyConcepts } from "./key-concepts";
import { OverviewHeader } from "./overview-header";
import { OverviewTiles } from "./overview-tiles";
import { PeerReporting } from "./peer-reporting";
import { ProfileGrid } from "./profile-grid";
import { ScopeLog } from "./scope-log";
import { SignalBreakdown } from "./signal-breakdown";
import { SignedLog } from "./signed-log";
import type { TrustData } from "./use-trust-data";

export function TrustOverview({ data }: { data: TrustData }) {
  const firstCritical = data.critical[0];
  return (
    <>
      <OverviewHeader data={data} />
      <OverviewTiles data={data} />
      <section aria-label="Per-Agent ULVEK Profiles" className="flex flex-col gap-2">
        <div className="flex flex-wrap items-baseline justify-between gap-2">
          <h3 className="text-sm font-medium">Per-Agent ULVEK Profiles</h3>
          <span className="text-[11px] text-muted-foreground">Click any agent for details</span>
        </div>
        <ProfileGrid data={data} id="ulvek-agent-cards" />
      </section>
      {firstCritical && <SignalBreakdown data={data} profile={firstCritical} />}
      <CapabilityCards data={data} />
      <ScopeLog data={data} />
      <SignedLog data={data} />
      <PeerReporting data={data} />
      <KeyConcepts data={data} />
    </>
  );
}
