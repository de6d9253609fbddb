// The owner's inbox: every decision the store holds and the pending assumptions, each
// assumption with its "Accept" and "Change" answers.

import { controlRoomActions, storeSelectors, useDecisions, usePersonas, useStore } from "../../../core/store";
import { Button, formatTimeAgo, rowKey } from "../../../core/ui";
import { inboxTitleOf } from "../computed";
import { useDashboardValues } from "../dashboard-context";
import { DecisionsInView } from "../decisions-in-view";
import { CardTitle } from "./card-title";

function reviewAssumption(id: string, status: "accepted" | "changed", note = "") {
  controlRoomActions.reviewAssumption(id, status, note).catch((error) => console.warn("[control-room] assumption review failed", error));
}

/** A decision's row before it is drawn: its eyebrow, a line of text and who sent it. */
const INBOX_ROW_PX = 56;

export function InboxCard({ height }: { height: number }) {
  const { ownerLabel, pendingAssumptions: assumptions, openPanel } = useDashboardValues();
  const decisions = useDecisions();
  const personas = usePersonas();
  const nowMs = useStore(storeSelectors.nowMs);
  const title = inboxTitleOf(ownerLabel);
  const count = decisions.length + assumptions.length;

  return (
    <section aria-label={title} className="shrink-0 overflow-y-auto px-3 py-2" style={{ height }}>
      <CardTitle>
        {title} <span className="text-primary">{count}</span>
      </CardTitle>
      {count === 0 ? (
        <p className="mt-2 text-xs text-muted-foreground">
          No actions or assumptions waiting. The team is working — they’ll surface what needs you.
        </p>
      ) : (
        <div className="mt-1 flex flex-col gap-1">
          <DecisionsInView
            decisions={decisions}
            personas={personas}
            gap={4}
            estimate={INBOX_ROW_PX}
            item={(d, sender, card) => (
              <button
                type="button"
                className="w-full rounded border border-border/60 px-2 py-1.5 text-left hover:bg-secondary"
                onClick={() => openPanel({ kind: "inbox-item", id: d.id })}
              >
                <span className="block font-mono text-[9px] uppercase tracking-[0.16em] text-primary">{card.eyebrow}</span>
                <span dir="auto" className="block text-xs daemon-text">
                  {card.detail}
                </span>
                <span className="block text-[10px] text-muted-foreground">
                  <bdi>{sender}</bdi> · {d.filedAt ? formatTimeAgo(d.filedAt, nowMs) : ""}
                </span>
              </button>
            )}
          />
          {assumptions.length > 0 && (
            <ul className="flex flex-col gap-1">
              {assumptions.map((a, i, all) => {
                const maker = personas.find((p) => p.roleCode === a.madeBy);
                return (
                  <li key={rowKey(all, i, "id")} className="rounded border border-border/60 px-2 py-1.5">
                    <span dir="auto" className="block text-xs daemon-text">
                      {a.content}
                    </span>
                    <span dir="auto" className="block text-[11px] text-muted-foreground daemon-text">
                      {a.reason}
                    </span>
                    <span className="block text-[10px] text-muted-foreground">
                      <bdi>{maker?.name || a.madeBy}</bdi>
                      {maker?.harness ? (
                        <>
                          {" "}
                          <bdi>{maker.harness}</bdi>
                        </>
                      ) : (
                        ""
                      )}{" "}
                      · {a.createdAt ? formatTimeAgo(a.createdAt, nowMs) : ""}
                    </span>
                    <span className="mt-1 flex gap-1.5">
                      <button
                        type="button"
                        className="rounded bg-primary/15 px-2 py-0.5 text-[11px] text-primary hover:bg-primary/25"
                        onClick={() => reviewAssumption(a.id, "accepted")}
                      >
                        Accept
                      </button>
                      <Button
                        size="small"
                        onClick={() => reviewAssumption(a.id, "changed", `${ownerLabel} requested a different assumption.`)}
                      >
                        Change
                      </Button>
                    </span>
                  </li>
                );
              })}
            </ul>
          )}
        </div>
      )}
    </section>
  );
}
