// What the health bands mean, with the team's own thresholds.

import type { ControlRoomSettings } from "../../core/store/records";
import { mergeClassNames } from "../../core/ui";
import { healthBandRows } from "./board-values";

const DOTS = ["bg-primary", "bg-orange-400", "bg-destructive"];

export function HealthLegend({ settings }: { settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold"> }) {
  return (
    <section aria-label="How health scores work" className="rounded-lg border border-border/50 bg-card/40 p-4">
      <h3 className="text-sm font-medium">How health scores work</h3>
      <ul className="mt-2 flex flex-col gap-2">
        {healthBandRows(settings).map((row, i) => (
          <li key={row.range} className="flex gap-2 text-xs">
            <span className={mergeClassNames("mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full", DOTS[i])} aria-hidden="true" />
            <span>
              <span className="font-medium">{row.range}</span>
              <span className="text-muted-foreground"> {row.text}</span>
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}
