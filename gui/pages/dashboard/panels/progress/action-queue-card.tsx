// "<owner> action queue": the decisions and assumptions waiting on the owner.

import { ItemsInView, rowKey } from "../../../../core/ui";
import type { Persona } from "../../../../core/store/records";
import { buildInboxAction } from "../../../../core/operating/inbox-action";
import { senderNameOf } from "../../action-banner";
import { useDashboardValues } from "../../dashboard-context";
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
      <ItemsInView
        as="ul"
        gap={6}
        count={openDecisions.length}
        estimate={() => QUEUE_ROW_PX}
        keyOf={(i) => rowKey(openDecisions, i, "id")}
        item={(i) => {
          const decision = openDecisions[i];
          const card = buildInboxAction(decision, senderNameOf(decision, personas));
          return (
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
                <bdi>{senderNameOf(decision, personas)}</bdi> · needs review
              </span>
            </button>
          );
        }}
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
