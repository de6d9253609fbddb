import { useEffect } from "react";
import { controlRoomActions } from "../core/store";

export const CLOCK_TICK_MS = 60_000;

/** Draws nothing: moves the store's clock once a minute while mounted. */
export function ClockTicker() {
  useEffect(() => {
    const timer = setInterval(() => controlRoomActions.tickClock(), CLOCK_TICK_MS);
    return () => clearInterval(timer);
  }, []);
  return null;
}
