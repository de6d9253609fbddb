// A read of the state that derives a new value (rows, texts) from parts that move with every
// pushed update. Given to `useStore`, a fresh value each time would draw the view again for
// every update; this one is the value it gave before whenever the new one is equal to it.

import { shareUnchanged } from "./share-unchanged";
import type { ControlRoomState } from "./state";

/**
 * `derive` over the state, with memory: the same state gives the same value without deriving
 * again, and a value equal to the last one (member by member) is the last one itself.
 */
export function sharedSelector<T>(derive: (state: ControlRoomState) => T): (state: ControlRoomState) => T {
  let last: { state: ControlRoomState; value: T } | undefined;
  return (state) => {
    if (last?.state === state) return last.value;
    const value = last ? shareUnchanged(last.value, derive(state)) : derive(state);
    last = { state, value };
    return value;
  };
}
