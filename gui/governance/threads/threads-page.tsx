// The agent-to-agent conversations the steward routes, holds or escalates, by filter.

import { storeSelectors, usePersonas, useStore } from "../../core/store";
import { mergeClassNames, PageFrame, rowKey } from "../../core/ui";
import { ConversationRow } from "./conversation-row";
import { conversationsIn, THREAD_FILTERS } from "./threads";
import { useThreads } from "./use-threads";

export function ThreadsPage() {
  const { list, loading, filter, setFilter, expanded, toggle } = useThreads();
  const personas = usePersonas();
  const now = useStore(storeSelectors.nowMs);
  const shown = conversationsIn(list, filter);
  const chips = (
    <div role="group" aria-label="Filter conversations" className="flex flex-wrap gap-1.5">
      {THREAD_FILTERS.map((f) => (
        <button
          key={f.id}
          type="button"
          aria-pressed={filter === f.id}
          onClick={() => setFilter(f.id)}
          className={mergeClassNames(
            "rounded-full border px-2.5 py-1 text-xs",
            filter === f.id
              ? "border-primary/60 bg-primary/10 text-primary"
              : "border-border/60 text-muted-foreground hover:text-foreground",
          )}
        >
          {f.label}
        </button>
      ))}
    </div>
  );
  return (
    <PageFrame
      eyebrow="// threads"
      title="Agent-to-agent threads."
      subtitle="Conversations between your agents. Every message is routed, held, or escalated by Mirel."
      actions={chips}
    >
      {loading ? (
        <p className="font-mono text-xs text-muted-foreground">loading conversations...</p>
      ) : shown.length === 0 ? (
        <p className="font-mono text-xs text-muted-foreground">no conversations in this filter</p>
      ) : (
        <ul className="space-y-2" data-testid="thread-list">
          {shown.map((c, i, all) => (
            <ConversationRow
              key={rowKey(all, i, "conversation_id")}
              conversation={c}
              personas={personas}
              expanded={expanded === rowKey(all, i, "conversation_id")}
              now={now}
              onToggle={() => toggle(rowKey(all, i, "conversation_id"), c.conversation_id)}
            />
          ))}
        </ul>
      )}
    </PageFrame>
  );
}
