// The kill switch: a first click arms it for four seconds, a click while armed pauses every
// agent. It says "paused" only once the pause succeeded; a failed pause disarms it and hands
// the failure's message to the page.

import { useEffect, useRef, useState } from "react";
import { errorMessage } from "../../core/api";

export const ARM_MS = 4000;

export type KillSwitchStage = "idle" | "armed" | "pausing" | "paused";

export const KILL_SWITCH_LABEL: Record<KillSwitchStage, string> = {
  idle: "Pause everyone",
  armed: "Confirm — click again",
  pausing: "Pausing...",
  paused: "Paused · audit signed",
};

export function useKillSwitch(pause: () => Promise<void>, onError: (message: string) => void) {
  const [stage, setStage] = useState<KillSwitchStage>("idle");
  const timer = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      clearTimeout(timer.current);
    };
  }, []);

  const click = () => {
    if (stage === "idle") {
      setStage("armed");
      timer.current = setTimeout(() => setStage((s) => (s === "armed" ? "idle" : s)), ARM_MS);
      return;
    }
    if (stage !== "armed") return;
    clearTimeout(timer.current);
    setStage("pausing");
    pause().then(
      () => mounted.current && setStage("paused"),
      (error: unknown) => {
        if (!mounted.current) return;
        setStage("idle");
        onError(errorMessage(error));
      },
    );
  };

  return { stage, label: KILL_SWITCH_LABEL[stage], click, disabled: stage === "pausing" || stage === "paused" };
}
