import { ChevronDown, ChevronRight, CircleCheck, CircleDashed, TriangleAlert } from "lucide-react";
import { Fragment } from "react";
import type { Persona } from "../../core/store";
import { mergeClassNames, formatTimeAgo } from "../../core/ui";
import { ConversationDetail } from "./conversation-detail";
import { HarnessName } from "./harness-name";
import { edgeOf, heldCount, roundsText, statusTone, type StewardConversation } from "./threads";

const STATUS_TEXT = { destructive: "text-destructive", muted: "text-muted-foreground", primary: "text-primary" } as const;
const EDGE = { escalated: "border-l-destructive", held: "border-l-yellow-500", none: "border-l-transparent" } as const;

export interface ConversationRowProps {
  conversation: StewardConversation;
  personas: readonly Persona[];
  expanded: boolean;
  now: number;
  onToggle(): void;
}

function StatusIcon({ status }: { status: string | undefined }) {
  if (status === "escalated") return <TriangleAlert className="size-4 text-destructive" aria-hidden />;
  if (status === "closed") return <CircleCheck className="size-4 text-muted-foreground" aria-hidden />;
  return <CircleDashed className="size-4 text-primary" aria-hidden />;
}

export function ConversationRow({ conversation: c, personas, expanded, now, onToggle }: ConversationRowProps) {
  const held = heldCount(c);
  const participants = c.participants ?? [];
  return (
    <li className={mergeClassNames("min-w-0 rounded-lg border border-l-2 border-border/50 bg-card/30", EDGE[edgeOf(c)])}>
      <button
        type="button"
        aria-expanded={expanded}
        className="flex w-full min-w-0 items-start gap-3 px-4 py-3 text-left"
        onClick={onToggle}
      >
        {expanded ? (
          <ChevronDown className="mt-0.5 size-4 shrink-0" aria-hidden />
        ) : (
          <ChevronRight className="mt-0.5 size-4 shrink-0" aria-hidden />
        )}
        <span className="min-w-0 flex-1">
          <span className="flex flex-wrap items-baseline gap-x-2 gap-y-1 text-sm">
            {participants.map((name, i) => (
              <Fragment key={`${name}-${i}`}>
                {i > 0 && <span className="text-muted-foreground">↔</span>}
                <HarnessName name={name} personas={personas} />
              </Fragment>
            ))}
            <span className={mergeClassNames("font-mono text-[11px]", STATUS_TEXT[statusTone(c.status)])}>{c.status}</span>
          </span>
          <span className="mt-1 block font-mono text-[11px] text-muted-foreground daemon-text">
            {c.intent} · {roundsText(c.round_count)} · {c.started_at ? formatTimeAgo(c.started_at, now) : "0s ago"}
            {c.loop_detected && <span className="text-destructive"> · loop detected</span>}
            {held > 0 && <span className="text-yellow-400"> · {held} held</span>}
          </span>
        </span>
        <span className="shrink-0">
          <StatusIcon status={c.status} />
        </span>
      </button>
      {expanded && <ConversationDetail conversation={c} personas={personas} />}
    </li>
  );
}
