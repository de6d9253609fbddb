// The store: one current state, replaced (never mutated) by every write, and a set of
// listeners that every write notifies.

import { useSyncExternalStore } from "react";
import { createInitialState, type ControlRoomState } from "./state";

const initialState = createInitialState();
let current: ControlRoomState = initialState;
const listeners = new Set<() => void>();

export type StateUpdater = (state: ControlRoomState) => ControlRoomState;

export function setState(updater: StateUpdater): void {
  current = updater(current);
  for (const listener of [...listeners]) listener();
}

export function getControlRoomState(): ControlRoomState {
  return current;
}

export function subscribeStore(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useStore<T>(selector: (state: ControlRoomState) => T): T {
  return useSyncExternalStore(
    subscribeStore,
    () => selector(current),
    () => selector(initialState),
  );
}

/** Test seam: start again from a fresh initial state (listeners are kept). */
export function resetStore(state: ControlRoomState = createInitialState()): void {
  current = state;
}
