// A slider that shows every move at once but reports its value once: when it is released,
// or after a pause in movement. Replies to a stream of per-step updates could arrive out of
// order and leave the daemon on an older value.

import { useEffect, useRef, useState } from "react";

export const SETTLE_MS = 300;

export function useSettledSlider(stored: number, commit: (value: number) => void, settleMs = SETTLE_MS) {
  const [moving, setMoving] = useState<number | null>(null);
  const pending = useRef<number | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const latest = useRef({ commit, stored });
  latest.current = { commit, stored };

  const send = () => {
    clearTimeout(timer.current);
    const value = pending.current;
    pending.current = null;
    if (value !== null && value !== latest.current.stored) latest.current.commit(value);
  };

  const flush = () => {
    send();
    setMoving(null);
  };

  // A value still waiting when the page closes is sent, not lost.
  useEffect(() => send, []);

  const move = (value: number) => {
    setMoving(value);
    pending.current = value;
    clearTimeout(timer.current);
    timer.current = setTimeout(flush, settleMs);
  };

  return { value: moving ?? stored, move, release: flush };
}
