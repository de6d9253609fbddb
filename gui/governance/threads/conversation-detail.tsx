import type { ReactNode } from "react";
import type { Persona } from "../../core/store";
import { mergeClassNames, formatClockTime } from "../../core/ui";
import { ThreadMessage } from "./thread-message";
import { messagesInOrder, type StewardConversation } from "./threads";

function Fact({ label, children, danger }: { label: string; children: ReactNode; danger?: boolean }) {
  return (
    <div className="min-w-0">
      <dt className="font-mono text-[9px] uppercase tracking-wider text-muted-foreground">{label}</dt>
      <dd className={mergeClassNames("mt-0.5 text-xs daemon-text", danger && "text-destructive")}>{children}</dd>
    </div>
  );
}

export function ConversationDetail({ conversation, personas }: { conversation: StewardConversation; personas: readonly Persona[] }) {
  const messages = messagesInOrder(conversation);
  const started =
    conversation.started_at && Number.isFinite(Date.parse(conversation.started_at)) ? formatClockTime(conversation.started_at) : "--:--";
  return (
    <div className="border-t border-border/40 px-4 pb-4 pt-3">
      <dl className="grid grid-cols-2 gap-3 sm:grid-cols-4">
        <Fact label="intent">{conversation.intent}</Fact>
        <Fact label="started">{started}</Fact>
        <Fact label="rounds">{conversation.round_count ?? 0}</Fact>
        <Fact label="participants">{conversation.participants?.length ?? 0}</Fact>
        {conversation.escalation_target && (
          <Fact label="escalated to" danger>
            {conversation.escalation_target}
          </Fact>
        )}
        {conversation.outcome && <Fact label="outcome">{conversation.outcome}</Fact>}
      </dl>
      {messages.length === 0 ? (
        <p className="mt-3 text-xs text-muted-foreground">no messages loaded</p>
      ) : (
        <ol className="mt-3 space-y-2">
          {messages.map((message, i) => (
            <ThreadMessage key={`${message.message_id ?? ""}-${i}`} message={message} personas={personas} />
          ))}
        </ol>
      )}
    </div>
  );
}
