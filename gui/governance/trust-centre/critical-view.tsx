// Focus "critical": every critical agent on the team, with what the owner can do about it.

import { rowKey } from "../../core/ui";
import { CriticalCard } from "./critical-card";
import { FocusHeader } from "./focus-header";
import type { TrustData } from "./use-trust-data";

export function CriticalView({ data }: { data: TrustData }) {
  const cards = data.critical.flatMap((profile, i, all) => {
    const persona = data.personaOf(profile.roleCode);
    return persona ? [<CriticalCard key={rowKey(all, i, "roleCode")} data={data} profile={profile} persona={persona} />] : [];
  });
  return (
    <>
      <FocusHeader title="Critical Agents" subtitle={`${data.critical.length} below threshold`} onBack={() => data.openFocus()} />
      {cards.length > 0 ? (
        cards
      ) : (
        <div className="rounded-lg border border-border/50 bg-card/40 p-6 text-center">
          <p className="text-sm font-medium">No critical agents</p>
          <p className="mt-1 text-xs text-muted-foreground">All agents are above the health threshold.</p>
        </div>
      )}
    </>
  );
}
