// The layer's four capabilities as the band reports them, with a fixed text where it has none.

import { Activity, Fingerprint, Radar, ScanEye, type LucideIcon } from "lucide-react";
import { mergeClassNames } from "../../core/ui";
import { CAPABILITY_CARDS } from "./trust-texts";
import type { TrustData } from "./use-trust-data";

const ICONS: Readonly<Record<string, LucideIcon>> = {
  content_blind: ScanEye,
  high_risk_gate: Radar,
  signed_receipts: Fingerprint,
  drift_detection: Activity,
};

export function CapabilityCards({ data }: { data: TrustData }) {
  const capabilities = data.ulvek.capabilities ?? [];
  return (
    <div className="grid grid-cols-[repeat(auto-fill,minmax(200px,1fr))] gap-2" aria-label="Capabilities" role="list">
      {CAPABILITY_CARDS.map((card) => {
        const found = capabilities.find((c) => c?.id === card.id);
        const Icon = ICONS[card.id] ?? Activity;
        const active = found?.active === true;
        const count = typeof found?.count === "number" ? ` · ${found.count.toLocaleString()}` : "";
        return (
          <div key={card.id} role="listitem" className="flex flex-col gap-1.5 rounded-lg border border-border/50 bg-card/40 p-3">
            <div className="flex items-center gap-1.5 text-xs font-medium">
              <Icon className="h-3.5 w-3.5 text-primary" aria-hidden="true" />
              {card.label}
            </div>
            <p className="daemon-text flex-1 text-[11px] leading-relaxed text-muted-foreground">{found?.detail || card.fallback}</p>
            <div className={mergeClassNames("font-mono text-[10px]", active ? "text-primary" : "text-muted-foreground")}>
              {active ? "Active" : "Waiting for receipts"}
              {count}
            </div>
          </div>
        );
      })}
    </div>
  );
}
