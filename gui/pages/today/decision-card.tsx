// One decision waiting on the owner. Choosing an action shows the choice at once and sends it
// 600 ms later; when the daemon refuses it the buttons come back with the reason under them.

import { Info } from "lucide-react";
import { useState } from "react";
import { controlRoomActions, useOwnerAvatarStyle, usePersona } from "../../core/store";
import type { Decision, DecisionAction } from "../../core/store/records";
import { Avatar, Button, mergeClassNames, rowKey } from "../../core/ui";
import { buildInboxAction } from "../../core/operating/inbox-action";

export const RESPOND_DELAY_MS = 600;

export function DecisionCard({ decision }: { decision: Decision }) {
  const persona = usePersona(decision.from ?? "");
  const avatarStyle = useOwnerAvatarStyle();
  const [chosen, setChosen] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const name = persona?.name || decision.from || "";
  const card = buildInboxAction(decision, persona?.name);

  const choose = (action: DecisionAction) => {
    if (chosen !== null) return;
    setChosen(action.label ?? "");
    setError(null);
    // The owner has chosen: the choice is sent even if the card goes away meanwhile.
    setTimeout(async () => {
      const outcome = await controlRoomActions.respondToDecision(decision.id, action.id);
      if (!outcome.ok) {
        setChosen(null);
        setError(outcome.error);
      }
    }, RESPOND_DELAY_MS);
  };

  return (
    <div
      className={mergeClassNames("rounded-lg border border-border/60 bg-card/50 p-4 transition-opacity", chosen !== null && "opacity-60")}
      data-testid="decision-card"
    >
      <div className="flex items-start gap-3">
        <Avatar seed={name || decision.from || ""} style={avatarStyle} className="h-8 w-8 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <div className="flex flex-wrap items-center gap-x-2 text-xs">
            <bdi className="font-medium daemon-text">{name}</bdi>
            <span className="font-mono text-[10px] uppercase tracking-[0.18em] text-primary">{card.eyebrow}</span>
            <span className="text-muted-foreground daemon-text">{persona?.title || "Team"}</span>
          </div>
          <h3 className="mt-1 text-sm font-medium daemon-text">{card.title}</h3>
          <p className="mt-0.5 text-sm text-foreground/90 daemon-text">{card.detail}</p>
          {decision.context && (
            <p className="mt-1.5 flex gap-1.5 text-xs text-muted-foreground">
              <Info className="mt-0.5 h-3.5 w-3.5 shrink-0" aria-hidden="true" />
              <span className="daemon-text">{decision.context}</span>
            </p>
          )}
        </div>
      </div>
      <div className="mt-3 flex flex-wrap items-center gap-2">
        {chosen !== null ? (
          <span className="text-xs text-muted-foreground">you chose: {chosen} · audit signed</span>
        ) : (
          (decision.actions ?? []).map((action, index, all) => (
            <Button
              key={rowKey(all, index, "id")}
              variant={index === 0 ? "solid" : "outline"}
              size="large"
              className="max-w-full rounded-md font-medium daemon-text"
              onClick={() => choose(action)}
            >
              {action.label}
            </Button>
          ))
        )}
      </div>
      {error && (
        <p role="alert" className="mt-2 text-xs text-destructive daemon-text">
          {error}
        </p>
      )}
    </div>
  );
}
