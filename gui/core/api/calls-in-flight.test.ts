// @vitest-environment node
import { describe, expect, it } from "vitest";
import { mapInFlight } from "./calls-in-flight";

// Calls that the test answers one by one, in any order.
function pendingCalls() {
  const waiting = new Map<number, (value: string) => void>();
  let most = 0;
  const run = (item: number) =>
    new Promise<string>((resolve) => {
      waiting.set(item, resolve);
      most = Math.max(most, waiting.size);
    });
  const answer = async (item: number) => {
    const resolve = waiting.get(item)!;
    waiting.delete(item);
    resolve(`answer ${item}`);
    await new Promise((r) => setTimeout(r, 0));
  };
  return { run, answer, started: () => [...waiting.keys()], most: () => most };
}

describe("mapInFlight", () => {
  it("makes every call, never more than the bound at once, and keeps the items' order", async () => {
    const calls = pendingCalls();
    const items = Array.from({ length: 10 }, (_, i) => i);
    const all = mapInFlight(items, calls.run, 3);
    expect(calls.started()).toEqual([0, 1, 2]);
    for (const item of [1, 0, 3, 2, 5, 4, 6, 9, 8, 7]) {
      while (!calls.started().includes(item)) await calls.answer(calls.started()[0]);
      await calls.answer(item);
    }
    expect(await all).toEqual(items.map((i) => `answer ${i}`));
    expect(calls.most()).toBe(3);
  });

  it.each([
    ["no items", [], []],
    ["fewer items than the bound", [7, 8], ["7!", "8!"]],
  ])("%s", async (_name, items, expected) => {
    expect(await mapInFlight(items as number[], async (n) => `${n}!`, 6)).toEqual(expected);
  });

  it("stops starting calls after one fails", async () => {
    const started: number[] = [];
    const failing = mapInFlight(
      [0, 1, 2, 3, 4],
      async (n) => {
        started.push(n);
        if (n === 1) throw new Error("refused");
        await new Promise((r) => setTimeout(r, 5));
        return n;
      },
      2,
    );
    await expect(failing).rejects.toThrow("refused");
    await new Promise((r) => setTimeout(r, 20));
    expect(started).toEqual([0, 1]);
  });
});
