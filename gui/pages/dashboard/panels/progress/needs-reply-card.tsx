// "Needs a reply": every piece of work that waits on someone, with a way to either side.

import { count } from "../../../../core/operating/text";
import type { BlockerCard } from "../../../../core/operating/types";
import { Button, rowKey } from "../../../../core/ui";
import { useDashboardValues } from "../../dashboard-context";
import { SectionTitle } from "../home/section-title";

export function NeedsReplyCard({ cards }: { cards: readonly BlockerCard[] }) {
  const { openPanel } = useDashboardValues();
  if (cards.length === 0) return null;
  return (
    <section aria-label="Needs a reply">
      <SectionTitle count={count(cards.length, "item")}>Needs a reply</SectionTitle>
      <ul className="flex flex-col gap-2">
        {cards.map((card, i) => (
          <li key={rowKey(cards, i, "id")} className="rounded-lg border border-amber-500/40 bg-amber-500/5 p-3">
            <p className="text-sm font-medium daemon-text">
              <bdi>{card.title}</bdi>
            </p>
            <p className="mt-1 text-xs text-muted-foreground daemon-text">
              <bdi>{card.detail}</bdi>
            </p>
            <p className="mt-1 text-[11px] text-muted-foreground daemon-text">
              <bdi>{card.routeLine}</bdi>
            </p>
            <div className="mt-2 flex flex-wrap gap-2">
              {card.ownerRoleCode && (
                <Button size="small" onClick={() => openPanel({ kind: "agent", roleCode: card.ownerRoleCode })}>
                  Open <bdi>{card.ownerName}</bdi>
                </Button>
              )}
              {card.blockedRoleCode && (
                <Button size="small" onClick={() => openPanel({ kind: "agent", roleCode: card.blockedRoleCode })}>
                  Open <bdi>{card.blockedName}</bdi>
                </Button>
              )}
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}
