// "<owner> action queue": the decisions and assumptions waiting on the owner.

import { rowKey } from "../../../../core/ui";
import type { Persona } from "../../../../core/store/records";
import { useDashboardValues } from "../../dashboard-context";
import { DecisionsInView } from "../../decisions-in-view";
import { SectionTitle } from "../home/section-title";
import { ownerQueueCount } from "../progress-lines";

/** A decision's row before it is drawn: its eyebrow, a line of text and who sent it. */
const QUEUE_ROW_PX = 64;

export function ActionQueueCard({ personas }: { personas: readonly Persona[] }) {
  const { openDecisions, pendingAssumptions, ownerLabel, openPanel } = useDashboardValues();
  const queue = ownerQueueCount(openDecisions.length, pendingAssumptions.length);
  if (queue === 0) return null;
  const maker = (code: string | undefined) => personas.find((p) => p.roleCode === code)?.name || code || "";
  return (
    <section aria-label={`${ownerLabel} action queue`}>
      <SectionTitle count={`${queue} waiting`}>
        <bdi>{ownerLabel}</bdi> action queue
      </SectionTitle>
      <DecisionsInView
        decisions={openDecisions}
        personas={personas}
        gap={6}
        estimate={QUEUE_ROW_PX}
        item={(decision, sender, card) => (
          <button
            type="button"
            className="w-full rounded-md border border-primary/30 bg-primary/5 px-3 py-2 text-left hover:bg-primary/10"
            onClick={() => openPanel({ kind: "inbox-item", id: decision.id })}
          >
            <span className="block font-mono text-[9px] uppercase tracking-[0.16em] text-primary">{card.eyebrow}</span>
            <span className="mt-0.5 block text-xs daemon-text">
              <bdi>{card.detail}</bdi>
            </span>
            <span className="mt-0.5 block text-[10px] text-muted-foreground">
              <bdi>{sender}</bdi> · needs review
            </span>
          </button>
        )}
      />
      {pendingAssumptions.length > 0 && (
        <ul className="mt-1.5 flex flex-col gap-1.5">
          {pendingAssumptions.map((a, i, all) => (
            <li key={rowKey(all, i, "id")} className="rounded-md border border-border/40 bg-card/30 px-3 py-2">
              <p className="text-xs daemon-text">
                <bdi>{a.content}</bdi>
              </p>
              <p className="mt-0.5 text-[11px] text-muted-foreground daemon-text">
                <bdi>{a.reason}</bdi>
              </p>
              <p className="mt-0.5 text-[10px] text-muted-foreground">
                <bdi>{maker(a.madeBy)}</bdi> · assumption
              </p>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
