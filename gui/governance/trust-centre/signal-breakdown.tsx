// The first critical agent's six signals with their long hints.

import type { AgentTrustProfile } from "../../core/tables/trust-profiles";
import { SignalRows } from "./signal-rows";
import { SIGNAL_BREAKDOWN_TEXT } from "./trust-texts";
import type { TrustData } from "./use-trust-data";

export function SignalBreakdown({ data, profile }: { data: TrustData; profile: AgentTrustProfile }) {
  const name = data.personaOf(profile.roleCode)?.name ?? profile.roleCode;
  return (
    <section
      aria-label="Behavioral Signal Breakdown"
      className="flex flex-col gap-2 rounded-lg border border-destructive/40 bg-destructive/5 p-4"
    >
      <h3 className="daemon-text text-sm font-medium">
        Behavioral Signal Breakdown: <bdi>{name}</bdi>
      </h3>
      <p className="text-[11px] leading-relaxed text-muted-foreground">{SIGNAL_BREAKDOWN_TEXT}</p>
      <SignalRows signals={profile.signals} hints="long" />
    </section>
  );
}
