// A profile's six behavioural signals: label, a bar of value × 100 %, the value and its band,
// coloured by band, each with its hint.

import { mergeClassNames } from "../../core/ui";
import { HEALTH_BAR_CLASS, HEALTH_TEXT_CLASS } from "../../core/tables/team-health";
import { SIGNAL_HINTS } from "./trust-texts";
import { SIGNAL_TONE, signalRowsOf } from "./trust-values";

export interface SignalRowsProps {
  signals: readonly unknown[] | undefined;
  hints: "short" | "long";
}

export function SignalRows({ signals, hints }: SignalRowsProps) {
  const rows = signalRowsOf(signals);
  if (rows.length === 0) return <p className="font-mono text-[11px] text-muted-foreground">pending receipt stream</p>;
  return (
    <ul className="flex flex-col gap-2.5" aria-label="Behavioral signals">
      {rows.map((row) => {
        const tone = SIGNAL_TONE[row.status];
        const hint = SIGNAL_HINTS[row.label]?.[hints];
        return (
          <li key={row.label} className="text-xs">
            <div className="flex items-baseline gap-2">
              <span className="min-w-0 flex-1 truncate font-medium">{row.label}</span>
              <span className={mergeClassNames("font-mono", HEALTH_TEXT_CLASS[tone])}>{row.value.toFixed(2)}</span>
              <span className={mergeClassNames("w-14 text-right font-mono text-[10px] uppercase", HEALTH_TEXT_CLASS[tone])}>
                {row.status}
              </span>
            </div>
            <div className="mt-1 h-1.5 overflow-hidden rounded-full bg-muted" aria-hidden="true">
              <div
                className={mergeClassNames("h-full rounded-full", HEALTH_BAR_CLASS[tone])}
                style={{ width: `${Math.min(100, Math.max(0, row.value * 100))}%` }}
              />
            </div>
            {hint && <p className="mt-1 text-[11px] leading-relaxed text-muted-foreground">{hint}</p>}
          </li>
        );
      })}
    </ul>
  );
}
