// "Message <name>": an inline field that posts one message to the agent, says "Sent" and closes.

import { useEffect, useRef, useState } from "react";
import { controlRoomActions } from "../../core/store";
import { Button } from "../../core/ui";

export const SENT_SHOWN_MS = 900;

export function MessagePersonaButton({ roleCode, name }: { roleCode: string; name: string }) {
  const [open, setOpen] = useState(false);
  const [text, setText] = useState("");
  const [sent, setSent] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);

  useEffect(
    () => () => {
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const close = () => {
    setOpen(false);
    setText("");
    setSent(false);
  };

  const send = () => {
    const message = text.trim();
    if (!message) return;
    controlRoomActions.messagePersona(roleCode, message);
    setText("");
    setSent(true);
    if (timer.current) clearTimeout(timer.current);
    timer.current = setTimeout(close, SENT_SHOWN_MS);
  };

  if (!open) {
    return (
      <Button variant="solid" size="large" className="max-w-full rounded-md font-medium daemon-text" onClick={() => setOpen(true)}>
        Message {name}
      </Button>
    );
  }
  return (
    <div className="flex items-center gap-1.5">
      <input
        autoFocus
        aria-label={`Message ${name}`}
        placeholder={`Message ${name}…`}
        value={text}
        className="w-56 rounded-md border border-border bg-background px-2 py-1.5 text-xs outline-none focus:border-primary"
        onChange={(event) => setText(event.target.value)}
        onKeyDown={(event) => {
          if (event.key === "Enter") {
            event.preventDefault();
            send();
          } else if (event.key === "Escape") {
            event.preventDefault();
            close();
          }
        }}
      />
      {sent ? (
        <span className="px-1 text-xs text-primary" role="status">
          Sent
        </span>
      ) : (
        <button
          type="button"
          disabled={!text.trim()}
          className="rounded-md bg-primary px-2.5 py-1.5 text-xs font-medium text-primary-foreground disabled:opacity-50"
          onClick={send}
        >
          Send
        </button>
      )}
      <Button className="rounded-md py-1.5" onClick={close}>
        Cancel
      </Button>
    </div>
  );
}
