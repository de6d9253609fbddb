// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { Motion, TickClock } from "../../core/ui";
import { msToNextTick } from "../../core/ui";
import { nextAutoScroll, startAutoScroll } from "./feed-scroll";

describe("nextAutoScroll", () => {
  it.each([
    ["one 16 ms frame", 10, 500, 100, 16, 10.3],
    ["a long frame", 0, 500, 100, 160, 3],
    ["reaching the bottom jumps to the top", 399, 500, 100, 64, 0],
    ["nothing to scroll", 0, 100, 100, 16, 0],
  ])("%s", (_why, top, height, client, elapsed, next) => {
    expect(nextAutoScroll(top, height, client, elapsed)).toBeCloseTo(next);
  });

  it("moves on the document clock's fifths of a second", () => {
    expect(msToNextTick(0)).toBe(200);
    expect(msToNextTick(1234.5)).toBeCloseTo(165.5);
    expect(msToNextTick(1399.9995)).toBe(1);
  });
});

function fakeClock() {
  let now = 0;
  let pending: { at: number; run: () => void; id: number } | null = null;
  let nextId = 1;
  const clock: TickClock = {
    now: () => now,
    setTimeout: (run, ms) => {
      pending = { at: now + ms, run, id: nextId++ };
      return pending.id;
    },
    clearTimeout: (id) => {
      if (pending?.id === id) pending = null;
    },
  };
  const advance = (ms: number) => {
    const end = now + ms;
    while (pending && pending.at <= end) {
      const due: { at: number; run: () => void } = pending;
      pending = null;
      now = due.at;
      due.run();
    }
    now = end;
  };
  return { clock, advance, hasPending: () => pending !== null };
}

describe("startAutoScroll", () => {
  it("moves at the drift's pace, rests while motion is paused and stops for good", () => {
    const el = { scrollTop: 0, scrollHeight: 500, clientHeight: 100 } as HTMLElement;
    const { clock, advance, hasPending } = fakeClock();
    let tell: (motion: Motion) => void = () => {};
    let watching = true;
    const stop = startAutoScroll(
      () => el,
      clock,
      (onChange) => {
        tell = onChange;
        onChange("running");
        return () => (watching = false);
      },
    );

    advance(1000); // 1000 ms ÷ 16 × 0.3 = 18.75 px, written five times a second
    expect(el.scrollTop).toBeCloseTo(18.75, 6);

    tell("paused");
    const atPause = el.scrollTop;
    advance(5000);
    expect(el.scrollTop).toBe(atPause);
    expect(hasPending()).toBe(false);

    tell("running"); // the paused time is not made up for
    advance(100);
    expect(el.scrollTop).toBeLessThan(atPause + 2);

    stop();
    expect(watching).toBe(false);
    expect(hasPending()).toBe(false);
  });
});
