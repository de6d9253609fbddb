// The advisor at the bottom of the page: a bar while closed; open, a conversation whose
// height the handle above it sets (dragging up makes it taller) and a field to ask in.

import { ChevronDown, ChevronUp, Send } from "lucide-react";
import { useEffect, useRef, useState, type FormEvent } from "react";
import { clamp, cn, DragHandle } from "../../core/ui";
import type { AdvisorMessage } from "./records";
import { ADVISOR_TEXTS } from "./texts";

export const ADVISOR_HEIGHT = { initial: 200, min: 100, max: 400 } as const;
const SCROLL_DELAY_MS = 50;

export interface AdvisorPanelProps {
  messages: readonly AdvisorMessage[];
  onAsk(question: string): void;
}

export function AdvisorPanel({ messages, onAsk }: AdvisorPanelProps) {
  const [open, setOpen] = useState(false);
  const [height, setHeight] = useState<number>(ADVISOR_HEIGHT.initial);
  const [draft, setDraft] = useState("");
  const conversation = useRef<HTMLDivElement>(null);
  const scrollTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(scrollTimer.current), []);

  const send = (event?: FormEvent) => {
    event?.preventDefault();
    if (draft.trim() === "") return;
    onAsk(draft);
    setDraft("");
    setOpen(true);
    clearTimeout(scrollTimer.current);
    scrollTimer.current = setTimeout(() => {
      const box = conversation.current;
      if (box) box.scrollTop = box.scrollHeight;
    }, SCROLL_DELAY_MS);
  };

  return (
    <section aria-label="Constitution Advisor" className="shrink-0 border-t border-border/60 bg-background">
      {open && (
        <DragHandle
          orientation="horizontal"
          label="Resize the advisor"
          onStart={() => {
            const start = height;
            return (_dx, dy) => setHeight(clamp(start - dy, ADVISOR_HEIGHT.min, ADVISOR_HEIGHT.max));
          }}
        />
      )}
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center justify-between gap-3 px-5 py-2.5 text-left"
        onClick={() => setOpen((v) => !v)}
      >
        <span className="min-w-0">
          <span className="text-sm font-medium">Constitution Advisor</span>
          {!open && <span className="ml-3 text-xs text-muted-foreground">{ADVISOR_TEXTS.barHint}</span>}
        </span>
        {open ? <ChevronDown className="size-4 shrink-0" aria-hidden /> : <ChevronUp className="size-4 shrink-0" aria-hidden />}
      </button>
      {open && (
        <div className="px-5 pb-3">
          <div ref={conversation} className="space-y-2 overflow-y-auto pr-1" style={{ height }} data-testid="advisor-conversation">
            {messages.map((message, i) => (
              <div key={`${message.id}-${i}`} className={cn("flex", message.from === "owner" ? "justify-end" : "justify-start")}>
                <p
                  className={cn(
                    "max-w-[80%] rounded-lg px-3 py-2 text-xs leading-relaxed break-words [overflow-wrap:anywhere] whitespace-pre-line",
                    message.from === "owner" ? "bg-primary/15" : "bg-muted/60",
                  )}
                >
                  {message.text}
                </p>
              </div>
            ))}
          </div>
          <form className="mt-2 flex gap-2" onSubmit={send}>
            <input
              className="min-w-0 flex-1 rounded-md border border-border bg-card/40 px-3 py-1.5 text-xs"
              placeholder={ADVISOR_TEXTS.placeholder}
              aria-label="Ask the advisor"
              value={draft}
              onChange={(event) => setDraft(event.target.value)}
            />
            <button
              type="submit"
              aria-label="Send"
              disabled={draft.trim() === ""}
              className="rounded-md bg-primary px-3 text-primary-foreground disabled:opacity-40"
            >
              <Send className="size-3.5" aria-hidden />
            </button>
          </form>
        </div>
      )}
    </section>
  );
}
