// Endless animations (pulsing dots, pings, the live feed's drift) move only while someone
// can see them and wants them: they rest while the window is hidden or unfocused, and
// whenever the owner asks the system for reduced motion. The style sheet reads the state
// from the root element's data-motion; scripted motion follows it with its own watch.

export type Motion = "running" | "paused";

export const REDUCED_MOTION_QUERY = "(prefers-reduced-motion: reduce)";

export function motionFor(hidden: boolean, focused: boolean, reducedMotion: boolean): Motion {
  return hidden || !focused || reducedMotion ? "paused" : "running";
}

export interface MotionHost {
  document: Pick<Document, "hidden" | "hasFocus" | "addEventListener" | "removeEventListener" | "documentElement">;
  window: Pick<Window, "addEventListener" | "removeEventListener" | "matchMedia">;
}

const browserHost = (): MotionHost => ({ document, window });

/** Follows the window's visibility, focus and motion preference; calls `onChange` with each
 *  new state (and once at the start). Returns the function that stops following. */
export function watchMotion(onChange: (motion: Motion) => void, host: MotionHost = browserHost()): () => void {
  const query = host.window.matchMedia?.(REDUCED_MOTION_QUERY);
  let current: Motion | null = null;
  const update = () => {
    const next = motionFor(host.document.hidden, host.document.hasFocus(), query?.matches ?? false);
    if (next === current) return;
    current = next;
    onChange(next);
  };
  host.document.addEventListener("visibilitychange", update);
  host.window.addEventListener("focus", update);
  host.window.addEventListener("blur", update);
  query?.addEventListener?.("change", update);
  update();
  return () => {
    host.document.removeEventListener("visibilitychange", update);
    host.window.removeEventListener("focus", update);
    host.window.removeEventListener("blur", update);
    query?.removeEventListener?.("change", update);
  };
}

/** Keeps the root element's data-motion current, which the style sheet reads. */
export function startMotionWatch(host: MotionHost = browserHost()): () => void {
  return watchMotion((motion) => {
    host.document.documentElement.dataset.motion = motion;
  }, host);
}
