// The wording of a decision waiting for the owner, used by every inbox card.

import type { Decision, DecisionAction } from "../store/records";

export interface InboxAction {
  eyebrow: string;
  title: string;
  detail: string;
  primaryAction?: DecisionAction;
  reviewLabel: string;
}

export function buildInboxAction(decision: Decision, name?: string | null): InboxAction {
  const sender = (name ?? "").trim() || "Mirel";
  const primaryAction = decision.actions?.find((action) => action.verb === "approve");
  return {
    eyebrow: "Action",
    title: primaryAction ? `${sender} needs your approval.` : `${sender} needs your review.`,
    detail: decision.proposal ?? "",
    primaryAction,
    reviewLabel: "Review",
  };
}
