// The connections step's own state (selected catalogue entries, typed keys, the open key
// field) and the connections it reports to the wizard.

import { providerById } from "../steps/providers";
import type { Connections } from "../wizard/state";

export interface ConnectionsStepState {
  /** Selected catalogue ids in selection order. */
  selected: string[];
  keys: Record<string, string>;
  /** The catalogue id whose key field is open. */
  openKeyFor?: string;
  startedOpen: boolean;
  advancedOpen: boolean;
}

export type ConnectionsAction =
  | { type: "toggle"; id: string }
  | { type: "setKey"; id: string; value: string }
  | { type: "openKey"; id: string }
  | { type: "toggleStarted" }
  | { type: "toggleAdvanced" }
  | { type: "reset" };

export function initialConnectionsState(): ConnectionsStepState {
  return { selected: [], keys: {}, startedOpen: false, advancedOpen: false };
}

export function connectionsReducer(state: ConnectionsStepState, action: ConnectionsAction): ConnectionsStepState {
  switch (action.type) {
    case "toggle": {
      if (state.selected.includes(action.id)) {
        return {
          ...state,
          selected: state.selected.filter((id) => id !== action.id),
          openKeyFor: state.openKeyFor === action.id ? undefined : state.openKeyFor,
        };
      }
      const entry = providerById(action.id);
      return {
        ...state,
        selected: [...state.selected, action.id],
        openKeyFor: entry?.credential ? action.id : undefined,
      };
    }
    case "setKey":
      return { ...state, keys: { ...state.keys, [action.id]: action.value } };
    case "openKey":
      return state.selected.includes(action.id) && providerById(action.id)?.credential ? { ...state, openKeyFor: action.id } : state;
    case "toggleStarted":
      return { ...state, startedOpen: !state.startedOpen };
    case "toggleAdvanced":
      return { ...state, advancedOpen: !state.advancedOpen };
    case "reset":
      return initialConnectionsState();
  }
}

/**
 * What the wizard sends: self-hosted entries count when selected, keyed entries only with
 * a key that is not blank. Entries sharing a credential name write one member; the later
 * selected wins.
 */
export function connectionsOf(state: Pick<ConnectionsStepState, "selected" | "keys">): Connections {
  const frameworks: string[] = [];
  const credentials: Record<string, string> = {};
  for (const id of state.selected) {
    const entry = providerById(id);
    if (!entry) continue;
    if (!entry.credential) {
      frameworks.push(id);
      continue;
    }
    const key = (state.keys[id] ?? "").trim();
    if (key === "") continue;
    frameworks.push(id);
    credentials[entry.credential] = key;
  }
  return { frameworks, credentials, connectedCount: frameworks.length };
}

/** "<n> tool connected with your keys" ("tools" from 2). */
export function connectedLabel(count: number): string {
  return `${count} ${count === 1 ? "tool" : "tools"} connected with your keys`;
}
