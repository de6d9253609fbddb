// The steward's agent-to-agent conversations as the threads page shows them: the filters,
// newest first, messages in sequence, harness tags and the tones of a row.

import { flag, listOf, number, readList, shape, text, texts } from "../../core/read-shape";
import type { Persona } from "../../core/store";

export interface StewardMessage {
  message_id?: string;
  sequence?: number;
  from?: string;
  to?: string;
  content?: string;
  timestamp?: string;
  intent?: string;
  steward_action?: string;
}

export interface StewardConversation {
  conversation_id: string;
  status?: string;
  participants?: string[];
  intent?: string;
  round_count?: number;
  started_at?: string;
  loop_detected?: boolean;
  held_messages?: unknown[];
  escalation_target?: string;
  outcome?: string;
  messages?: StewardMessage[];
}

export const THREAD_FILTERS = [
  { id: "all", label: "All" },
  { id: "active", label: "Active", status: "open" },
  { id: "escalated", label: "Escalated", status: "escalated" },
  { id: "closed", label: "Closed", status: "closed" },
] as const;

export type ThreadFilter = (typeof THREAD_FILTERS)[number]["id"];

const readMessage = shape<StewardMessage>({
  message_id: text,
  sequence: number,
  from: text,
  to: text,
  content: text,
  timestamp: text,
  intent: text,
  steward_action: text,
});

const conversationFields = {
  status: text,
  participants: texts,
  intent: text,
  round_count: number,
  started_at: text,
  loop_detected: flag,
  held_messages: listOf((value: unknown) => value ?? undefined),
  escalation_target: text,
  outcome: text,
  messages: listOf(readMessage),
};

/** A conversation's details (the `get` reply), each member in its type or absent. */
export const readConversationDetail = shape<Omit<StewardConversation, "conversation_id">>(conversationFields);

const readConversation = shape<Partial<StewardConversation>>({ conversation_id: text, ...conversationFields });

/** The list reply's conversations (those with an id); anything that is not a list counts as none. */
export function conversationsFrom(reply: unknown): StewardConversation[] {
  return readList(readConversation)(reply).filter((c): c is StewardConversation => c.conversation_id !== undefined);
}

/** The conversations of a filter, the newer `started_at` text first. */
export function conversationsIn(list: readonly StewardConversation[], filter: ThreadFilter): StewardConversation[] {
  const wanted = THREAD_FILTERS.find((f) => f.id === filter);
  const status = wanted && "status" in wanted ? wanted.status : undefined;
  return list
    .filter((c) => status === undefined || c.status === status)
    .sort((a, b) => {
      const x = a.started_at ?? "";
      const y = b.started_at ?? "";
      return x < y ? 1 : x > y ? -1 : 0;
    });
}

export const hasMessages = (c: StewardConversation) => Array.isArray(c.messages) && c.messages.length > 0;

export function messagesInOrder(c: StewardConversation): StewardMessage[] {
  return (Array.isArray(c.messages) ? [...c.messages] : []).sort((a, b) => (a.sequence ?? 0) - (b.sequence ?? 0));
}

/** The harness of the first persona named so, or whose first name is the name. */
export function harnessTag(name: string | undefined, personas: readonly Persona[]): string | undefined {
  if (!name) return undefined;
  const persona = personas.find((p) => p.name === name || p.name.split(/\s+/)[0] === name);
  return persona?.harness;
}

export function roundsText(count: number | undefined): string {
  const n = count ?? 0;
  return `${n} ${n === 1 ? "round" : "rounds"}`;
}

export const heldCount = (c: StewardConversation) => (Array.isArray(c.held_messages) ? c.held_messages.length : 0);

export type ThreadTone = "destructive" | "muted" | "primary";

export function statusTone(status: string | undefined): ThreadTone {
  if (status === "escalated") return "destructive";
  if (status === "closed") return "muted";
  return "primary";
}

/** The left edge of a row: red when escalated, else yellow with held messages. */
export function edgeOf(c: StewardConversation): "escalated" | "held" | "none" {
  if (c.status === "escalated") return "escalated";
  return heldCount(c) > 0 ? "held" : "none";
}

export type ActionBadge = "held" | "blocked" | "escalated";

export function actionBadge(action: string | undefined): ActionBadge | undefined {
  return action === "held" || action === "blocked" || action === "escalated" ? action : undefined;
}
