// Peer reports filed and received, per agent.

import { mergeClassNames, rowKey } from "../../core/ui";
import { CollapsibleSection } from "./collapsible-section";
import { PEER_REPORTING_NOTE } from "./trust-texts";
import { peerReportTotal } from "./trust-values";
import type { TrustData } from "./use-trust-data";

export const PEER_REPORTING_KEY = "ulvek-peer-reporting";

export function PeerReporting({ data }: { data: TrustData }) {
  const { isSectionOpen, toggleSectionOpen } = data.dashboard;
  return (
    <CollapsibleSection
      title="Peer Drift Reporting"
      aside={`${peerReportTotal(data.profiles)} reports`}
      open={isSectionOpen(PEER_REPORTING_KEY, false)}
      onToggle={() => toggleSectionOpen(PEER_REPORTING_KEY, false)}
    >
      <p className="text-[11px] text-muted-foreground">{PEER_REPORTING_NOTE}</p>
      <ul className="mt-2 flex flex-col gap-1">
        {data.profiles.map((profile, i, all) => {
          const received = profile.peerReportsReceived ?? 0;
          return (
            <li key={rowKey(all, i, "roleCode")} className="flex items-baseline gap-3 text-xs">
              <span className="min-w-0 flex-1 truncate">
                <bdi>{data.personaOf(profile.roleCode)?.name ?? profile.roleCode}</bdi>
              </span>
              <span className="font-mono text-[10px] text-muted-foreground">Filed {profile.peerReportsFiled ?? 0}</span>
              <span className={mergeClassNames("font-mono text-[10px]", received > 0 ? "text-destructive" : "text-muted-foreground")}>
                Received {received}
              </span>
            </li>
          );
        })}
      </ul>
    </CollapsibleSection>
  );
}
