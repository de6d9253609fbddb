// Focus "observed": what observation means and every agent under it.

import { StatusDot } from "../../core/ui";
import { FocusHeader } from "./focus-header";
import { ProfileGrid } from "./profile-grid";
import { OBSERVED_NOTE } from "./trust-texts";
import { TrustNote } from "./trust-note";
import type { TrustData } from "./use-trust-data";

function Figure({ value, label }: { value: React.ReactNode; label: string }) {
  return (
    <div className="rounded-md border border-border/50 bg-card/40 p-3">
      <div className="font-mono text-xl">{value}</div>
      <div className="text-[11px] text-muted-foreground">{label}</div>
    </div>
  );
}

export function ObservedView({ data }: { data: TrustData }) {
  const observed = data.ulvek.observedPersonas ?? 0;
  return (
    <>
      <FocusHeader title="Observed" subtitle={`${observed} agents under observation`} onBack={() => data.openFocus()} />
      <TrustNote question={'What does "observed" mean?'}>{OBSERVED_NOTE}</TrustNote>
      <div className="grid grid-cols-3 gap-2">
        <Figure value={observed} label="Agents Observed" />
        <Figure value={data.totalObservations.toLocaleString()} label="Total Observations" />
        <Figure
          value={
            <span className="flex items-center gap-2 text-primary">
              <StatusDot pulse size={8} />
              Live
            </span>
          }
          label="Scanning Now"
        />
      </div>
      <h3 className="text-sm font-medium">Currently Observed</h3>
      <ProfileGrid data={data} />
    </>
  );
}
