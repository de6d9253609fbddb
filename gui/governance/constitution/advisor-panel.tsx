// The advisor at the bottom of the page: a bar while closed; open, a conversation whose
// height the handle above it sets (dragging up makes it taller) and a field to ask in.

import { ChevronDown, ChevronUp, Send } from "lucide-react";
import { useEffect, useLayoutEffect, useRef, useState, type FormEvent, type RefObject } from "react";
import { DragHandle, mergeClassNames, sizeHandle } from "../../core/ui";
import type { AdvisorMessage } from "./records";
import { ADVISOR_TEXTS } from "./texts";

export const ADVISOR_HEIGHT = { initial: 200, min: 100, max: 400 } as const;
const SCROLL_DELAY_MS = 50;

export interface AdvisorPanelProps {
  messages: readonly AdvisorMessage[];
  onAsk(question: string): void;
  open: boolean;
  onOpenChange(open: boolean): void;
}

/**
 * Keeps a scrolled box at its end while it was there: when a message arrives, and when its
 * text wraps anew (the panel or the window resized). Scrolled up by hand, it stays put.
 */
function useStayAtEnd(box: RefObject<HTMLDivElement | null>, count: number, shown: boolean) {
  const atEnd = useRef(true);
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return;
    element.scrollTop = element.scrollHeight;
    atEnd.current = true;
  }, [box, count, shown]);
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const onScroll = () => {
      atEnd.current = element.scrollHeight - element.clientHeight - element.scrollTop < 4;
    };
    element.addEventListener("scroll", onScroll);
    const observer =
      typeof ResizeObserver === "undefined"
        ? undefined
        : new ResizeObserver(() => {
            if (atEnd.current) element.scrollTop = element.scrollHeight;
          });
    observer?.observe(element);
    for (const child of element.children) observer?.observe(child);
    return () => {
      element.removeEventListener("scroll", onScroll);
      observer?.disconnect();
    };
  }, [box, count, shown]);
}

export function AdvisorPanel({ messages, onAsk, open, onOpenChange }: AdvisorPanelProps) {
  const [height, setHeight] = useState<number>(ADVISOR_HEIGHT.initial);
  const [draft, setDraft] = useState("");
  const conversation = useRef<HTMLDivElement>(null);
  const scrollTimer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  useEffect(() => () => clearTimeout(scrollTimer.current), []);
  useStayAtEnd(conversation, messages.length, open);

  const send = (event?: FormEvent) => {
    event?.preventDefault();
    if (draft.trim() === "") return;
    onAsk(draft);
    setDraft("");
    onOpenChange(true);
    clearTimeout(scrollTimer.current);
    scrollTimer.current = setTimeout(() => {
      const box = conversation.current;
      if (box) box.scrollTop = box.scrollHeight;
    }, SCROLL_DELAY_MS);
  };

  return (
    // On a short page the conversation gives way before the page above it does.
    <section aria-label="Constitution Advisor" className="flex min-h-0 shrink flex-col border-t border-border/60 bg-background">
      {open && (
        <DragHandle
          className="shrink-0"
          orientation="horizontal"
          label="Resize the advisor"
          {...sizeHandle(height, ADVISOR_HEIGHT, setHeight, "up")}
        />
      )}
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full shrink-0 items-center justify-between gap-3 px-5 py-2.5 text-left"
        onClick={() => onOpenChange(!open)}
      >
        <span className="min-w-0">
          <span className="text-sm font-medium">Constitution Advisor</span>
          {!open && <span className="ml-3 text-xs text-muted-foreground">{ADVISOR_TEXTS.barHint}</span>}
        </span>
        {open ? <ChevronDown className="size-4 shrink-0" aria-hidden /> : <ChevronUp className="size-4 shrink-0" aria-hidden />}
      </button>
      {open && (
        <div className="flex min-h-0 flex-col px-5 pb-3">
          {/* The engine's own scroll anchoring would hold an older message in place as the text
              wraps anew; the conversation keeps its newest one in view instead. */}
          <div
            ref={conversation}
            className="min-h-12 shrink space-y-2 overflow-y-auto pr-1 [overflow-anchor:none]"
            style={{ height }}
            data-testid="advisor-conversation"
          >
            {messages.map((message, i) => (
              <div
                key={`${message.id}-${i}`}
                className={mergeClassNames("flex", message.from === "owner" ? "justify-end" : "justify-start")}
              >
                <p
                  className={mergeClassNames(
                    "max-w-[80%] rounded-lg px-3 py-2 text-xs leading-relaxed daemon-text whitespace-pre-line",
                    message.from === "owner" ? "bg-primary/15" : "bg-muted/60",
                  )}
                >
                  {message.text}
                </p>
              </div>
            ))}
          </div>
          <form className="mt-2 flex shrink-0 gap-2" onSubmit={send}>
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
