// The trust centre with no focus: the header strip, the six figures, every agent's profile,
// the first critical agent's signals, the capabilities, the three logs and the key concepts.

import { ViewBoundary } from "../../core/ui";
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
      <ViewBoundary name="trust centre header">
        <OverviewHeader data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre figures">
        <OverviewTiles data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre profiles">
        <section aria-label="Per-Agent ULVEK Profiles" className="flex flex-col gap-2">
          <div className="flex flex-wrap items-baseline justify-between gap-2">
            <h3 className="text-sm font-medium">Per-Agent ULVEK Profiles</h3>
            <span className="text-[11px] text-muted-foreground">Click any agent for details</span>
          </div>
          <ProfileGrid data={data} id="ulvek-agent-cards" />
        </section>
      </ViewBoundary>
      {firstCritical && (
        <ViewBoundary name="trust centre signals">
          <SignalBreakdown data={data} profile={firstCritical} />
        </ViewBoundary>
      )}
      <ViewBoundary name="trust centre capabilities">
        <CapabilityCards data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre scope log">
        <ScopeLog data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre signed log">
        <SignedLog data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre peer reporting">
        <PeerReporting data={data} />
      </ViewBoundary>
      <ViewBoundary name="trust centre key concepts">
        <KeyConcepts data={data} />
      </ViewBoundary>
    </>
  );
}
