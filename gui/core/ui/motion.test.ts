import { describe, expect, it, vi } from "vitest";
import {
  motionFor,
  moveEndlessAnimations,
  startMotionWatch,
  watchMotion,
  watchOnScreen,
  type MakeObserver,
  type MotionHost,
  type TickClock,
} from "./motion";

describe("motionFor", () => {
  it.each([
    [false, true, false, "running", "seen"],
    [true, true, false, "paused", "hidden"],
    [false, false, false, "paused", "unfocused"],
    [true, false, true, "paused", "everything at once"],
    [false, true, true, "paused", "reduced motion while seen"],
  ] as const)("hidden %s, focused %s, reduced %s → %s (%s)", (hidden, focused, reduced, expected, _why) => {
    expect(motionFor(hidden, focused, reduced)).toBe(expected);
  });
});

function fakeHost() {
  const doc = new EventTarget();
  const win = new EventTarget();
  const query = Object.assign(new EventTarget(), { matches: false });
  const state = { hidden: false, focused: true };
  const root = document.createElement("html");
  const host: MotionHost = {
    document: Object.assign(doc, {
      get hidden() {
        return state.hidden;
      },
      hasFocus: () => state.focused,
      documentElement: root,
    }) as unknown as MotionHost["document"],
    window: Object.assign(win, { matchMedia: () => query }) as unknown as MotionHost["window"],
  };
  return { host, state, query, doc, win, root };
}

describe("watchMotion", () => {
  it("reports the start state and each change of visibility, focus and preference once", () => {
    const { host, state, query, doc, win } = fakeHost();
    const seen = vi.fn();
    const stop = watchMotion(seen, host);
    state.focused = false;
    win.dispatchEvent(new Event("blur"));
    state.hidden = true;
    doc.dispatchEvent(new Event("visibilitychange")); // still paused: not reported again
    state.hidden = false;
    state.focused = true;
    win.dispatchEvent(new Event("focus"));
    query.matches = true;
    query.dispatchEvent(new Event("change"));
    expect(seen.mock.calls.map(([m]) => m)).toEqual(["running", "paused", "running", "paused"]);

    stop();
    query.matches = false;
    query.dispatchEvent(new Event("change"));
    expect(seen).toHaveBeenCalledTimes(4); // no longer followed
  });

  it("keeps the root element's data-motion current", () => {
    const { host, state, win, root } = fakeHost();
    const stop = startMotionWatch(host);
    expect(root.dataset.motion).toBe("running");
    state.focused = false;
    win.dispatchEvent(new Event("blur"));
    expect(root.dataset.motion).toBe("paused");
    stop();
  });
});

function fakeAnimation(iterations: number, duration: number, playState: AnimationPlayState, target: object | null = null) {
  return { playState, currentTime: null as number | null, effect: { target, getComputedTiming: () => ({ iterations, duration }) } };
}

// An intersection observer whose reports the test sends.
function fakeObserver() {
  const observed = new Set<Element>();
  let report: Parameters<MakeObserver>[0] = () => {};
  const make: MakeObserver = (r) => {
    report = r;
    return { observe: (e) => observed.add(e), unobserve: (e) => observed.delete(e), disconnect: () => observed.clear() };
  };
  const show = (target: Element, isIntersecting: boolean) => report([{ target, isIntersecting }]);
  return { make, observed, show };
}

describe("the endless animations' ticker", () => {
  it("sets each held endless animation to the document clock's place in its period", () => {
    const pulse = fakeAnimation(Infinity, 2400, "paused");
    const entrance = fakeAnimation(1, 350, "paused");
    const free = fakeAnimation(Infinity, 1000, "running");
    const doc = { timeline: { currentTime: 5000 }, getAnimations: () => [pulse, entrance, free] };
    moveEndlessAnimations(doc as unknown as Parameters<typeof moveEndlessAnimations>[0]);
    expect([pulse.currentTime, entrance.currentTime, free.currentTime]).toEqual([200, null, null]);
  });

  it("moves them five times a second on the clock's fifths while motion runs, and not while it rests", () => {
    const { host, state, win } = fakeHost();
    const ping = fakeAnimation(Infinity, 1000, "paused");
    let now = 1234;
    Object.assign(host.document, {
      timeline: {
        get currentTime() {
          return now;
        },
      },
      getAnimations: () => [ping],
    });
    let pending: { at: number; run: () => void } | null = null;
    const clock: TickClock = {
      now: () => now,
      setTimeout: (run, ms) => ((pending = { at: now + ms, run }), 1),
      clearTimeout: () => (pending = null),
    };
    const next = () => {
      const due = pending!;
      pending = null;
      now = due.at;
      due.run();
    };
    const stop = startMotionWatch(host, clock);
    expect(ping.currentTime).toBe(234);
    next();
    expect([now, ping.currentTime]).toEqual([1400, 400]);
    next();
    expect(ping.currentTime).toBe(600);

    state.focused = false;
    win.dispatchEvent(new Event("blur"));
    expect(pending).toBeNull();
    stop();
  });

  it("moves only the animations whose element is on screen, and forgets elements gone from the page", () => {
    const [inView, scrolledAway, collapsed] = [{}, {}, {}] as Element[];
    const animations = [
      fakeAnimation(Infinity, 1000, "paused", inView),
      fakeAnimation(Infinity, 1000, "paused", scrolledAway),
      fakeAnimation(Infinity, 1000, "paused", collapsed),
    ];
    const doc = { timeline: { currentTime: 1500 }, getAnimations: () => animations };
    const move = () => moveEndlessAnimations(doc as unknown as Parameters<typeof moveEndlessAnimations>[0], onScreen);
    const observer = fakeObserver();
    const onScreen = watchOnScreen(observer.make);

    // Not yet looked at: nothing moves, each element is observed once.
    move();
    expect(animations.map((a) => a.currentTime)).toEqual([null, null, null]);
    expect(observer.observed.size).toBe(3);

    observer.show(inView, true);
    observer.show(scrolledAway, false);
    move();
    expect(animations.map((a) => a.currentTime)).toEqual([500, null, null]);

    observer.show(inView, false);
    observer.show(collapsed, true);
    doc.timeline.currentTime = 1700;
    move();
    expect(animations.map((a) => a.currentTime)).toEqual([500, null, 700]);

    animations.splice(1, 2);
    move();
    expect([...observer.observed]).toEqual([inView]);
    onScreen.disconnect();
    expect(observer.observed.size).toBe(0);
  });
});
