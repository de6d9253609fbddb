// The causes of an agent's drift: one button per cause with its share of the drift; a click
// opens its detail and metric and closes any other.

import { useState } from "react";
import type { DriftCause } from "../tables/drift";
import { mergeClassNames } from "../ui";
import { causeSeverityChipClass } from "./display";

export interface CauseListProps {
  causes: readonly DriftCause[];
  /** Colour of the contribution bars. */
  bar: "orange" | "red";
}

export function CauseList({ causes, bar }: CauseListProps) {
  const [open, setOpen] = useState<number | null>(null);
  return (
    <ul className="flex flex-col gap-1.5" aria-label="Drift causes">
      {causes.map((cause, i) => {
        const isOpen = open === i;
        return (
          <li key={`${cause.label}-${i}`} className="rounded-md border border-border/50 bg-card/40">
            <button
              type="button"
              aria-expanded={isOpen}
              className="flex w-full items-center gap-2 px-2.5 py-2 text-left"
              onClick={() => setOpen(isOpen ? null : i)}
            >
              <span
                className={mergeClassNames(
                  "shrink-0 rounded px-1.5 py-0.5 font-mono text-[9px] uppercase tracking-wider",
                  causeSeverityChipClass(cause.severity),
                )}
              >
                {cause.severity}
              </span>
              <span className="min-w-0 flex-1 truncate text-xs font-medium">{cause.label}</span>
              <span className="h-1.5 w-24 shrink-0 overflow-hidden rounded-full bg-muted">
                <span
                  className={mergeClassNames("block h-full rounded-full", bar === "orange" ? "bg-orange-400" : "bg-destructive")}
                  style={{ width: `${Math.min(100, Math.max(0, cause.contribution))}%` }}
                />
              </span>
              <span className="w-9 shrink-0 text-right font-mono text-[11px]">{cause.contribution}%</span>
            </button>
            {isOpen && (
              <div className="border-t border-border/40 px-2.5 py-2 text-[11px] leading-relaxed">
                <p className="daemon-text text-muted-foreground">{cause.detail}</p>
                <p className="daemon-text mt-1 font-mono text-[10px] text-muted-foreground">Metric: {cause.metric}</p>
              </div>
            )}
          </li>
        );
      })}
    </ul>
  );
}
