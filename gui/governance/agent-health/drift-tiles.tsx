// The four counts of the sweep: observed, healthy, elevated and critical.

import { mergeClassNames } from "../../core/ui";
import type { BucketCounts } from "./drift-values";

export function DriftTiles({ counts }: { counts: BucketCounts }) {
  const tiles = [
    { label: "Observed", value: counts.observed, tone: "" },
    { label: "Healthy", value: counts.healthy, tone: "" },
    { label: "Elevated", value: counts.elevated, tone: counts.elevated > 0 ? "text-yellow-400" : "" },
    { label: "Critical", value: counts.critical, tone: counts.critical > 0 ? "text-destructive" : "" },
  ];
  return (
    <div className="grid grid-cols-2 gap-2 sm:grid-cols-4" role="list" aria-label="Drift counts">
      {tiles.map((t) => (
        <div key={t.label} role="listitem" className="rounded-md border border-border/50 bg-card/40 p-3">
          <div className={mergeClassNames("font-mono text-2xl", t.tone)}>{t.value}</div>
          <div className="text-[11px] text-muted-foreground">{t.label}</div>
        </div>
      ))}
    </div>
  );
}
