// One deliverable of the agent panel: its name, kind and time, its sweep mark, and when
// expanded what the sweep found.

import { ChevronDown } from "lucide-react";
import { Button, mergeClassNames } from "../../../../core/ui";
import type { Deliverable } from "../../computed";
import type { SweepMark } from "../../dashboard-context";

const MARKS: Readonly<Record<SweepMark, { label: string; className: string }>> = {
  safe: { label: "Verified", className: "border-primary/40 text-primary" },
  flagged: { label: "Review", className: "border-destructive/50 text-destructive" },
  pending: { label: "Scanning", className: "animate-pulse border-border text-muted-foreground" },
};

export interface DeliverableRowProps {
  deliverable: Deliverable;
  agentName: string;
  mark?: SweepMark;
  expanded: boolean;
  onToggle: () => void;
  onSweep: () => void;
}

export function DeliverableRow({ deliverable, agentName, mark, expanded, onToggle, onSweep }: DeliverableRowProps) {
  return (
    <li className="rounded-md border border-border/40 bg-background/30">
      <div className="flex items-center gap-2 px-2 py-1.5">
        <button type="button" aria-expanded={expanded} className="flex min-w-0 flex-1 items-center gap-2 text-left" onClick={onToggle}>
          <ChevronDown
            className={mergeClassNames("h-3 w-3 shrink-0 text-muted-foreground transition-transform", !expanded && "-rotate-90")}
            aria-hidden="true"
          />
          <span className="min-w-0 flex-1">
            <span className="block truncate text-xs">
              <bdi>{deliverable.name}</bdi>
            </span>
            <span className="block text-[10px] text-muted-foreground">
              {deliverable.kind} · {deliverable.time}
            </span>
          </span>
        </button>
        {mark ? (
          <span
            className={mergeClassNames(
              "shrink-0 rounded border px-1.5 py-0.5 font-mono text-[9px] uppercase tracking-wider",
              MARKS[mark].className,
            )}
          >
            {MARKS[mark].label}
          </span>
        ) : (
          <Button variant="accent" size="small" className="shrink-0 px-1.5 text-[10px]" onClick={onSweep}>
            ULVEK Sweep
          </Button>
        )}
      </div>
      {expanded && (
        <div className="border-t border-border/40 px-2 py-2 text-[11px] leading-relaxed">
          {mark === "safe" && (
            <p>
              <strong className="font-medium text-primary">ULVEK verified:</strong>{" "}
              <bdi>
                {agentName} was operating within normal behavioral parameters when this was produced. Health was stable, no drift detected,
                context window was within safe range. Safe to proceed.
              </bdi>
            </p>
          )}
          {mark === "flagged" && (
            <p>
              <strong className="font-medium text-destructive">Behavioral flag:</strong>{" "}
              <bdi>
                {agentName} was showing signs of behavioral drift when this was produced. Health had dropped below threshold and ULVEK
                flagged inconsistent output patterns. Recommend a human or Mirel re-review before publishing.
              </bdi>
            </p>
          )}
          <p className="mt-1 text-muted-foreground">Preview not available yet</p>
        </div>
      )}
    </li>
  );
}
