// One decision waiting for the owner, with its answers; a decision that left the inbox
// meanwhile says so.

import { controlRoomActions, storeSelectors, useDecisions, useOwnerAvatarStyle, usePersonas, useStore } from "../../../core/store";
import { Avatar, Button, formatTimeAgo, type PanelViewProps, rowKey } from "../../../core/ui";
import { buildInboxAction } from "../../../core/operating/inbox-action";
import { useDashboardValues } from "../dashboard-context";
import { PanelShell } from "./panel-shell";

const PRIMARY_VERBS = new Set(["approve", "delegate"]);

export function InboxItemPanel({ panel }: PanelViewProps) {
  const { openPanel } = useDashboardValues();
  const decisions = useDecisions();
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const nowMs = useStore(storeSelectors.nowMs);
  const decision = decisions.find((d) => d.id === panel.id);
  const back = (
    <Button disabledLook="dimmed" onClick={() => openPanel({ kind: "home" })}>
      ← Back
    </Button>
  );

  if (!decision) {
    return (
      <PanelShell testId="inbox-item-panel" title="Inbox" actions={back}>
        <section className="rounded-lg border border-border/50 bg-card/30 p-4">
          <p className="text-sm font-medium">No longer waiting</p>
          <p className="text-xs text-muted-foreground">
            This action is not in the live inbox anymore. It may have already been resolved or cleared by ZELK.
          </p>
        </section>
      </PanelShell>
    );
  }

  const sender = personas.find((p) => p.roleCode === decision.from);
  const senderName = sender?.name || decision.from || "";
  const card = buildInboxAction(decision, senderName);
  const when = decision.filedAt ? formatTimeAgo(decision.filedAt, nowMs) : "";
  return (
    <PanelShell testId="inbox-item-panel" title="Action" actions={back}>
      <section className="flex flex-col gap-3 rounded-lg border border-primary/30 bg-primary/5 p-4" aria-label="Decision">
        <div className="flex items-center gap-3">
          <Avatar seed={senderName} style={avatarStyle} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
          <div className="min-w-0 flex-1">
            <p className="text-sm font-medium daemon-text">
              <bdi>{senderName}</bdi>
            </p>
            <p className="text-[11px] text-muted-foreground">
              <bdi>{sender?.title || "Team"}</bdi> · {when}
            </p>
          </div>
          {decision.driftRelated && (
            <span className="shrink-0 rounded-full border border-destructive/40 bg-destructive/10 px-2 py-0.5 text-[10px] text-destructive">
              drift
            </span>
          )}
        </div>
        <div>
          <p className="font-mono text-[10px] uppercase tracking-[0.16em] text-primary">{card.eyebrow}</p>
          <p className="text-sm font-medium daemon-text">
            <bdi>{card.title}</bdi>
          </p>
          <p className="text-sm daemon-text" dir="auto">
            {card.detail}
          </p>
        </div>
        {decision.context && (
          <p className="rounded border border-border/50 bg-background/50 p-2 text-xs text-muted-foreground daemon-text" dir="auto">
            {decision.context}
          </p>
        )}
        <div className="flex flex-wrap gap-2">
          {(decision.actions ?? []).map((action, i, all) => (
            <Button
              key={rowKey(all, i, "id")}
              {...(PRIMARY_VERBS.has(action.verb ?? "") ? { variant: "primary" } : { disabledLook: "dimmed" })}
              onClick={() => {
                controlRoomActions.respondToDecision(decision.id, action.id);
                openPanel({ kind: "home" });
              }}
            >
              <bdi>{action.label ?? action.id}</bdi>
            </Button>
          ))}
        </div>
      </section>
    </PanelShell>
  );
}
