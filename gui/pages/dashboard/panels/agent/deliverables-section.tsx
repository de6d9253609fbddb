// "Deliverables": what this teammate shipped, each with a local behavioural sweep. The marks
// and the one expanded row live in the dashboard, so they survive switching panels.

import { Button, rowKey } from "../../../../core/ui";
import { count } from "../../../../core/operating/text";
import { controlRoomActions } from "../../../../core/store";
import type { Deliverable } from "../../computed";
import { useDashboardValues } from "../../dashboard-context";
import { AgentSection } from "./agent-section";
import { SWEEP_DELAY_MS, sweepVerdict } from "./agent-values";
import { DeliverableRow } from "./deliverable-row";

export interface DeliverablesSectionProps {
  name: string;
  drifting: boolean;
  deliverables: readonly Deliverable[];
  open: boolean;
  onToggle: () => void;
}

export const REASSIGN_TOOLTIP = "Reassigning a deliverable to another agent is not available yet.";

export function DeliverablesSection({ name, drifting, deliverables, open, onToggle }: DeliverablesSectionProps) {
  const { sweepFlags, setSweepFlags, expandedDeliverable, setExpandedDeliverable } = useDashboardValues();
  const sweep = (d: Deliverable) => {
    const verdict = sweepVerdict(drifting, d.time);
    setSweepFlags((marks) => ({ ...marks, [d.name]: "pending" }));
    setTimeout(() => setSweepFlags((marks) => ({ ...marks, [d.name]: verdict })), SWEEP_DELAY_MS);
  };
  const anyFlagged = deliverables.some((d) => sweepFlags[d.name] === "flagged");
  return (
    <AgentSection title="Deliverables" value={count(deliverables.length, "file")} open={open} onToggle={onToggle}>
      {deliverables.length === 0 ? (
        <p className="text-xs text-muted-foreground">Nothing yet, still working on it.</p>
      ) : (
        <ul className="flex flex-col gap-1.5" aria-label="Deliverable list">
          {deliverables.map((d, i, all) => (
            <DeliverableRow
              key={rowKey(all, i, "taskId")}
              deliverable={d}
              agentName={name}
              mark={sweepFlags[d.name]}
              expanded={expandedDeliverable === d.name}
              onToggle={() => setExpandedDeliverable(expandedDeliverable === d.name ? null : d.name)}
              onSweep={() => sweep(d)}
            />
          ))}
        </ul>
      )}
      {anyFlagged && (
        <div className="mt-2 rounded-md border border-destructive/40 bg-destructive/5 p-2 text-[11px]">
          <p>
            <strong className="font-medium text-destructive">Behavioral flag:</strong> <bdi>{name}</bdi> may have been drifting when these
            deliverables were produced. ULVEK can't judge content quality, but the behavioral signal suggests a re-review.
          </p>
          <div className="mt-2 flex flex-wrap gap-2">
            <Button
              variant="accent"
              size="bare"
              className="px-2 py-0.5"
              onClick={() =>
                controlRoomActions.messagePersona("[COS]", `Please re-review ${name}'s flagged deliverables and route any follow-up work.`)
              }
            >
              Send to Mirel for review
            </Button>
            <span title={REASSIGN_TOOLTIP} className="inline-flex">
              <button
                type="button"
                disabled
                aria-describedby="reassign-note"
                className="cursor-not-allowed rounded border border-border px-2 py-0.5 text-muted-foreground opacity-60"
              >
                Reassign to another agent
              </button>
              <span id="reassign-note" className="sr-only">
                {REASSIGN_TOOLTIP}
              </span>
            </span>
          </div>
        </div>
      )}
      <p className="mt-2 text-[10px] text-muted-foreground">
        Behavioral provenance on every deliverable. ULVEK checks agent health at production time
      </p>
    </AgentSection>
  );
}
