// The decisions waiting on the owner as a list drawn as it comes into view: each item is given
// its decision, who filed it and the card the decision makes.

import type { ReactNode } from "react";
import { buildInboxAction, type InboxAction } from "../../core/operating/inbox-action";
import type { Decision, Persona } from "../../core/store/records";
import { ItemsInView, rowKey } from "../../core/ui";

export function senderNameOf(decision: Pick<Decision, "from">, personas: readonly Persona[]): string {
  return personas.find((p) => p.roleCode === decision.from)?.name || "Mirel";
}

export interface DecisionsInViewProps {
  decisions: readonly Decision[];
  personas: readonly Persona[];
  /** An item's height in px before it is drawn. */
  estimate: number;
  /** The room between two items, in px. */
  gap: number;
  itemClassName?: string;
  item: (decision: Decision, sender: string, card: InboxAction) => ReactNode;
}

export function DecisionsInView({ decisions, personas, estimate, gap, itemClassName, item }: DecisionsInViewProps) {
  return (
    <ItemsInView
      as="ul"
      gap={gap}
      count={decisions.length}
      estimate={() => estimate}
      keyOf={(i) => rowKey(decisions, i, "id")}
      itemClassName={itemClassName}
      item={(i) => {
        const decision = decisions[i];
        const sender = senderNameOf(decision, personas);
        return item(decision, sender, buildInboxAction(decision, sender));
      }}
    />
  );
}
