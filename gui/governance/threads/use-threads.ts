// The threads page's own state: the list, loaded once when the page opens, and each
// conversation's messages, fetched once, the first time it is expanded.

import { useCallback, useRef, useState } from "react";
import { fetchRoute } from "../../core/api";
import { useOnceOnOpen } from "../../core/ui";
import { conversationsFrom, hasMessages, readConversationDetail, type StewardConversation, type ThreadFilter } from "./threads";

export function useThreads() {
  const [list, setList] = useState<StewardConversation[]>([]);
  const [loading, setLoading] = useState(true);
  const [filter, setFilter] = useState<ThreadFilter>("all");
  const [expanded, setExpanded] = useState<string | null>(null);
  const requested = useRef(new Set<string>());
  const isOpen = useRef<() => boolean>(() => true);

  useOnceOnOpen((open) => {
    isOpen.current = open;
    fetchRoute("steward/conversation/list")
      .then(
        (reply) => conversationsFrom(reply),
        () => [],
      )
      .then((conversations) => {
        if (!open()) return;
        setList(conversations);
        setLoading(false);
      });
  });

  // A row is expanded by its row key: two conversations may share an id, and only one opens.
  const toggle = useCallback(
    (rowKey: string, id: string) => {
      if (expanded === rowKey) return setExpanded(null);
      const conversation = list.find((c) => c.conversation_id === id);
      if (!conversation || hasMessages(conversation) || requested.current.has(id)) return setExpanded(rowKey);
      requested.current.add(id);
      const body = JSON.stringify({ conversation_id: id });
      fetchRoute<unknown>("steward/conversation/get", { method: "POST", body }).then(
        (reply) => {
          if (!isOpen.current()) return;
          const detail = readConversationDetail(reply);
          if (detail) setList((all) => all.map((c) => (c.conversation_id === id ? { ...c, ...detail, conversation_id: id } : c)));
          setExpanded(rowKey);
        },
        () => {
          if (isOpen.current()) setExpanded(rowKey);
        },
      );
    },
    [expanded, list],
  );

  return { list, loading, filter, setFilter, expanded, toggle };
}
