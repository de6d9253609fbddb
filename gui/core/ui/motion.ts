// Endless animations (pulsing dots, pings, the live feed's drift) move only while someone
// can see them and wants them: they rest while the window is hidden or unfocused, and
// whenever the owner asks the system for reduced motion. The root element's data-motion
// tells the state; scripted motion follows it with its own watch.
//
// While they move, they move together, five times a second on the document's clock: the
// style sheet holds every endless animation and one ticker sets each to where the clock
// says it stands. A web view drawing without the GPU then draws five frames a second for
// all of them together, rather than a frame whenever any one of them changes. Only those on
// screen are moved: one scrolled out of its panel, in a collapsed section or out of the
// window stays where it is, so a screen on which nothing moves draws nothing.

export type Motion = "running" | "paused";

export const REDUCED_MOTION_QUERY = "(prefers-reduced-motion: reduce)";

export function motionFor(hidden: boolean, focused: boolean, reducedMotion: boolean): Motion {
  return hidden || !focused || reducedMotion ? "paused" : "running";
}

export interface MotionHost {
  document: Pick<Document, "hidden" | "hasFocus" | "addEventListener" | "removeEventListener" | "documentElement"> &
    Partial<AnimatedDocument>;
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

/** How often, in ms, the endless animations and the feed's drift move. */
export const MOTION_TICK_MS = 200;

/** How long from `now` to the next tick of the document clock. */
export function msToNextTick(now: number): number {
  return Math.max(1, MOTION_TICK_MS - (((now % MOTION_TICK_MS) + MOTION_TICK_MS) % MOTION_TICK_MS));
}

export type AnimatedDocument = Pick<Document, "getAnimations"> & { timeline: { currentTime: CSSNumberish | null } };

/** Whether an animated element can be seen. */
export interface OnScreen {
  isOnScreen(target: Element): boolean;
  /** Called after each tick with the elements that tick asked about: the others are forgotten. */
  keepOnly(targets: ReadonlySet<Element>): void;
  disconnect(): void;
}

type ObserverLike = Pick<IntersectionObserver, "observe" | "unobserve" | "disconnect">;
export type MakeObserver = (
  report: (entries: readonly Pick<IntersectionObserverEntry, "target" | "isIntersecting">[]) => void,
) => ObserverLike;

const browserObserver: MakeObserver = (report) => new IntersectionObserver((entries) => report(entries));

/** On screen as an intersection observer sees it: inside the window and not clipped away by a
 *  scrolling panel or a collapsed section. An element met for the first time counts as off
 *  screen until the observer has looked at it (at the latest by the next tick). */
export function watchOnScreen(make: MakeObserver = browserObserver): OnScreen {
  const seen = new Map<Element, boolean>();
  const observer = make((entries) => {
    for (const entry of entries) if (seen.has(entry.target)) seen.set(entry.target, entry.isIntersecting);
  });
  return {
    isOnScreen(target) {
      const known = seen.get(target);
      if (known !== undefined) return known;
      seen.set(target, false);
      observer.observe(target);
      return false;
    },
    keepOnly(targets) {
      for (const target of [...seen.keys()])
        if (!targets.has(target)) {
          seen.delete(target);
          observer.unobserve(target);
        }
    },
    disconnect() {
      seen.clear();
      observer.disconnect();
    },
  };
}

function targetOf(animation: Animation): Element | null {
  const effect = animation.effect as (AnimationEffect & { target?: Element | null }) | null;
  return effect?.target ?? null;
}

/** Sets every held endless animation to where the document's clock says it stands; with
 *  `onScreen`, only those whose element is on screen. */
export function moveEndlessAnimations(doc: AnimatedDocument, onScreen?: OnScreen): void {
  const now = doc.timeline.currentTime;
  if (typeof now !== "number") return;
  const asked = new Set<Element>();
  for (const animation of doc.getAnimations()) {
    const timing = animation.effect?.getComputedTiming();
    const period = Number(timing?.duration);
    if (timing?.iterations !== Infinity || !(period > 0) || animation.playState !== "paused") continue;
    const target = onScreen ? targetOf(animation) : null;
    if (target) {
      asked.add(target);
      if (!onScreen!.isOnScreen(target)) continue;
    }
    animation.currentTime = now % period;
  }
  onScreen?.keepOnly(asked);
}

export interface TickClock {
  now(): number;
  setTimeout(run: () => void, ms: number): number;
  clearTimeout(id: number): void;
}

export const browserTickClock = (): TickClock => ({
  now: () => performance.now(),
  setTimeout: (run, ms) => window.setTimeout(run, ms),
  clearTimeout: (id) => window.clearTimeout(id),
});

/** Keeps the root element's data-motion current and, while motion runs, moves the endless
 *  animations at each tick. */
export function startMotionWatch(
  host: MotionHost = browserHost(),
  clock: TickClock = browserTickClock(),
  onScreen: OnScreen | undefined = typeof IntersectionObserver === "function" ? watchOnScreen() : undefined,
): () => void {
  const doc = host.document;
  const animated = typeof doc.getAnimations === "function" && doc.timeline != null;
  let timer: number | null = null;
  const tick = () => {
    moveEndlessAnimations(doc as AnimatedDocument, onScreen);
    timer = clock.setTimeout(tick, msToNextTick(clock.now()));
  };
  const rest = () => {
    if (timer !== null) clock.clearTimeout(timer);
    timer = null;
  };
  const stopWatching = watchMotion((motion) => {
    host.document.documentElement.dataset.motion = motion;
    if (motion !== "running") rest();
    else if (animated && timer === null) tick();
  }, host);
  return () => {
    stopWatching();
    rest();
    onScreen?.disconnect();
  };
}
