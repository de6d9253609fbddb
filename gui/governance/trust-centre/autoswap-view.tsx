// Focus "autoswap": the band's swap log, as it comes, with the evidence behind each swap.

import { storeSelectors, useStore } from "../../core/store";
import { AutoswapCard } from "./autoswap-card";
import { FocusHeader } from "./focus-header";
import { autoswapNote } from "./trust-texts";
import { TrustNote } from "./trust-note";
import { swapSubtitle } from "./trust-values";
import type { TrustData } from "./use-trust-data";

export function AutoswapView({ data }: { data: TrustData }) {
  const nowMs = useStore(storeSelectors.nowMs);
  const log = data.ulvek.autoSwapLog ?? [];
  return (
    <>
      <FocusHeader title="Auto-Swap Log" subtitle={swapSubtitle(log.length)} onBack={() => data.openFocus()} />
      <TrustNote question="What is auto-swap?">{autoswapNote(data.settings)}</TrustNote>
      {log.length === 0 ? (
        <div className="rounded-lg border border-border/50 bg-card/40 p-6 text-center">
          <p className="text-sm font-medium">No auto-swaps in the last 7 days</p>
          <p className="mt-1 text-xs text-muted-foreground">All agents have stayed above the health threshold.</p>
        </div>
      ) : (
        log.map((entry, i) => (
          <AutoswapCard key={`${entry.roleCode ?? ""}-${entry.at ?? ""}-${i}`} data={data} entry={entry} nowMs={nowMs} />
        ))
      )}
    </>
  );
}
