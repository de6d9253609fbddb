// Offer the machine-made texts for rewording. The rewording service is outside the
// application (the desktop route table has no such route), so in the window every request
// fails quietly and the texts stay as they are; the signature keeps that to one request
// per change of the texts.

import { postRoute } from "../api/request-route";
import type { LiveMessage } from "./records";
import type { ControlRoomState } from "./state";
import { shareUnchanged } from "./share-unchanged";
import { getControlRoomState, setState } from "./store";

export interface NaturalTextItem {
  id: string;
  kind: string;
  speaker?: string;
  text: string;
  context?: string;
}

export const NATURAL_ITEM_LIMIT = 120;
const MESSAGE_WINDOW = 24;

type ItemInput = Omit<NaturalTextItem, "text"> & { text: string | undefined | null };

/** One section of the texts: the parts of the state it reads, and its items built from them. */
interface Section {
  parts: (state: ControlRoomState) => readonly unknown[];
  items: (state: ControlRoomState) => ItemInput[];
}

/** The name of the first persona of each role code, looked up by code. */
function personaNameIn(state: ControlRoomState): (code: string | undefined) => string | undefined {
  const names = new Map<string | undefined, string>();
  for (const p of state.personas) if (!names.has(p.roleCode)) names.set(p.roleCode, p.name);
  return (code) => names.get(code);
}

const hasText = (item: ItemInput) => typeof item.text === "string" && item.text.trim() !== "";

/**
 * The items `make` builds from a list's entries (none for an entry it gives nothing), up to
 * the one that makes NATURAL_ITEM_LIMIT with text: past it no item of the list is offered.
 */
function itemsUpToLimit<T>(list: readonly T[], make: (entry: T) => ItemInput | undefined): ItemInput[] {
  const items: ItemInput[] = [];
  let withText = 0;
  for (const entry of list) {
    const item = make(entry);
    if (!item) continue;
    items.push(item);
    if (hasText(item) && ++withText === NATURAL_ITEM_LIMIT) break;
  }
  return items;
}

// In the order the texts are offered.
const SECTIONS: readonly Section[] = [
  {
    parts: (s) => [s.tasks, s.personas],
    items: (s) => {
      const personaName = personaNameIn(s);
      return itemsUpToLimit(s.tasks, (t) => ({
        id: `task:${t.id}:summary`,
        kind: "task_summary",
        speaker: personaName(t.assignedTo),
        text: t.summary,
        context: `state=${t.state}`,
      }));
    },
  },
  {
    parts: (s) => [s.today.runningNow],
    items: (s) =>
      s.today.runningNow.slice(0, 12).map((r) => ({
        id: `today:running:${r.taskId}:summary`,
        kind: "today_running_work",
        speaker: r.byName,
        text: r.summary,
        context: r.eta,
      })),
  },
  {
    parts: (s) => [s.today.shippedToday],
    items: (s) =>
      s.today.shippedToday.slice(0, 12).map((sh) => ({
        id: `today:shipped:${sh.taskId}:summary`,
        kind: "today_shipped_work",
        speaker: sh.byName,
        text: sh.summary,
        context: sh.receiptStatus,
      })),
  },
  {
    parts: (s) => [s.personas],
    items: (s) =>
      itemsUpToLimit(s.personas, (p) =>
        p.currentTask?.summary
          ? {
              id: `persona:${p.roleCode}:currentTask`,
              kind: "agent_current_task",
              speaker: p.name,
              text: p.currentTask.summary,
              context: `status=${p.status}`,
            }
          : undefined,
      ),
  },
  {
    parts: (s) => [s.liveAgentStatuses],
    items: (s) =>
      itemsUpToLimit(s.liveAgentStatuses, (l) =>
        l.currentTask && l.currentTask.trim()
          ? {
              id: `liveStatus:${l.agentId}:currentTask`,
              kind: "team_status_current_task",
              speaker: l.name,
              text: l.currentTask,
              context: `${l.role} \u00b7 ${l.status}`,
            }
          : undefined,
      ),
  },
  {
    parts: (s) => [s.decisions, s.personas],
    items: (s) => {
      const personaName = personaNameIn(s);
      const decisions = s.decisions.slice(0, 12);
      return [
        ...decisions.map((d) => ({
          id: `decision:${d.id}:proposal`,
          kind: "ceo_action",
          speaker: personaName(d.from),
          text: d.proposal,
          context: "CEO action prompt",
        })),
        ...decisions.flatMap((d) =>
          d.context ? [{ id: `decision:${d.id}:context`, kind: "ceo_action_context", speaker: personaName(d.from), text: d.context }] : [],
        ),
      ];
    },
  },
  {
    parts: (s) => [s.channel],
    items: (s) =>
      s.channel.slice(0, 24).map((c) => ({
        id: `channel:${c.id}:text`,
        kind: c.kind === "escalation" ? "agent_to_ceo" : "agent_to_agent",
        speaker: c.fromName,
        text: c.text,
        context: c.filePath,
      })),
  },
  {
    parts: (s) => [s.operating.blockerCards],
    items: (s) =>
      s.operating.blockerCards.slice(0, 12).flatMap((card) => {
        const base = `operating:blocker:${card.id}`;
        return [
          { id: `${base}:title`, kind: "wait_title", text: card.title, context: card.taskId },
          { id: `${base}:detail`, kind: "wait_detail", text: card.detail, context: card.taskSummary },
          { id: `${base}:routeLine`, kind: "wait_route", text: card.routeLine, context: card.taskId },
          { id: `${base}:nextAction`, kind: "wait_next_action", text: card.nextAction, context: card.taskId },
        ];
      }),
  },
  {
    parts: (s) => [s.operating.proofSignals],
    items: (s) =>
      s.operating.proofSignals.flatMap((sig) => [
        { id: `operating:proof:${sig.id}:detail`, kind: "status_detail", text: sig.detail, context: sig.label },
        { id: `operating:proof:${sig.id}:evidence`, kind: "status_evidence", text: sig.evidence, context: sig.label },
      ]),
  },
  {
    parts: (s) => [s.operating.operatingLanes],
    items: (s) =>
      s.operating.operatingLanes.flatMap((l) => [
        { id: `operating:lane:${l.id}:detail`, kind: "plan_detail", text: l.detail, context: l.label },
        { id: `operating:lane:${l.id}:evidence`, kind: "plan_evidence", text: l.evidence, context: l.label },
      ]),
  },
  {
    parts: (s) => [s.operating.contextNarrative],
    items: (s) => {
      const n = s.operating.contextNarrative;
      return [
        { id: "operating:narrative:subtitle", kind: "current_plan_summary", text: n.subtitle, context: n.title },
        {
          id: "operating:narrative:mirelMomentum",
          kind: "current_plan_coordination",
          speaker: "Mirel",
          text: n.mirelMomentum,
          context: n.domainLabel,
        },
        {
          id: "operating:narrative:strategicNote",
          kind: "current_plan_context",
          speaker: "Mirel",
          text: n.strategicNote,
          context: n.domainLabel,
        },
        ...n.continuity.slice(0, 8).flatMap((c) => [
          { id: `operating:narrative:continuity:${c.id}:value`, kind: "current_plan_value", text: c.value, context: c.label },
          { id: `operating:narrative:continuity:${c.id}:detail`, kind: "current_plan_detail", text: c.detail, context: c.label },
        ]),
      ];
    },
  },
  {
    parts: (s) => [s.ulvek.capabilities],
    items: (s) =>
      (s.ulvek.capabilities ?? []).map((cap) => ({
        id: `ulvek:capability:${cap.id}:detail`,
        kind: "ulvek_trust_layer_explanation",
        text: cap.detail,
        context: `${cap.label} \u00b7 ${cap.active ? "active" : "waiting"}`,
      })),
  },
];

/** The items with text, as offered: blanks left out, at most NATURAL_ITEM_LIMIT. */
function offered(raw: readonly ItemInput[]): NaturalTextItem[] {
  const items: NaturalTextItem[] = [];
  for (const item of raw) {
    if (!hasText(item)) continue;
    const out: NaturalTextItem = { id: item.id, kind: item.kind, text: item.text as string };
    if (item.speaker) out.speaker = item.speaker;
    if (item.context) out.context = item.context;
    items.push(out);
    if (items.length === NATURAL_ITEM_LIMIT) break;
  }
  return items;
}

export function collectNaturalTextItems(state: ControlRoomState): NaturalTextItem[] {
  return offered(SECTIONS.flatMap((section) => section.items(state)));
}

/**
 * collectNaturalTextItems with memory: a section whose parts are the same objects as last
 * time is not built again, and while no section's items changed the last list itself is
 * given again (each pushed update brings new objects for parts whose texts are the same).
 */
function rememberingCollector(): (state: ControlRoomState) => NaturalTextItem[] {
  const memory = SECTIONS.map(() => ({ parts: undefined as readonly unknown[] | undefined, items: [] as ItemInput[] }));
  let items: NaturalTextItem[] | undefined;
  return (state) => {
    let changed = items === undefined;
    SECTIONS.forEach((section, i) => {
      const kept = memory[i];
      const parts = section.parts(state);
      if (kept.parts && parts.every((part, j) => part === kept.parts![j])) return;
      kept.parts = parts;
      const built = shareUnchanged(kept.items, section.items(state));
      if (built !== kept.items) changed = true;
      kept.items = built;
    });
    if (changed) items = offered(memory.flatMap((kept) => kept.items));
    return items!;
  };
}

function signatureOf(messages: LiveMessage[], items: NaturalTextItem[]): string {
  return [...messages.map((m) => `${m.id}:${m.content}`), ...items.map((i) => `${i.id}:${i.text}`)].join("|");
}

function currentSignature(state: ControlRoomState): string {
  return signatureOf(state.operating.operatingCommunication.slice(-MESSAGE_WINDOW), collectNaturalTextItems(state));
}

/** The reworded texts laid over the state, by the same ids as were sent. */
export function applyNaturalization(state: ControlRoomState, messages: Map<string, string>, texts: Map<string, string>): ControlRoomState {
  const t = (id: string, fallback: string | undefined) => texts.get(id) ?? fallback;
  const tx = (id: string, fallback: string) => texts.get(id) ?? fallback;
  const op = state.operating;
  const communication = op.operatingCommunication.map((m) => (messages.has(m.id) ? { ...m, content: messages.get(m.id) } : m));
  return {
    ...state,
    tasks: state.tasks.map((task) => ({ ...task, summary: t(`task:${task.id}:summary`, task.summary) })),
    personas: state.personas.map((p) =>
      p.currentTask
        ? { ...p, currentTask: { ...p.currentTask, summary: t(`persona:${p.roleCode}:currentTask`, p.currentTask.summary) } }
        : p,
    ),
    liveAgentStatuses: state.liveAgentStatuses.map((l) =>
      l.currentTask ? { ...l, currentTask: t(`liveStatus:${l.agentId}:currentTask`, l.currentTask) } : l,
    ),
    today: {
      ...state.today,
      runningNow: state.today.runningNow.map((r) => ({ ...r, summary: t(`today:running:${r.taskId}:summary`, r.summary) })),
      shippedToday: state.today.shippedToday.map((s) => ({ ...s, summary: t(`today:shipped:${s.taskId}:summary`, s.summary) })),
    },
    decisions: state.decisions.map((d) => ({
      ...d,
      proposal: t(`decision:${d.id}:proposal`, d.proposal),
      context: t(`decision:${d.id}:context`, d.context),
    })),
    channel: state.channel.map((c) => ({ ...c, text: t(`channel:${c.id}:text`, c.text) })),
    ulvek: state.ulvek.capabilities
      ? {
          ...state.ulvek,
          capabilities: state.ulvek.capabilities.map((c) => ({ ...c, detail: t(`ulvek:capability:${c.id}:detail`, c.detail) })),
        }
      : state.ulvek,
    operating: {
      ...op,
      operatingCommunication: communication,
      feed: communication,
      blockerCards: op.blockerCards.map((card) => {
        const base = `operating:blocker:${card.id}`;
        return {
          ...card,
          title: tx(`${base}:title`, card.title),
          detail: tx(`${base}:detail`, card.detail),
          routeLine: tx(`${base}:routeLine`, card.routeLine),
          nextAction: tx(`${base}:nextAction`, card.nextAction),
        };
      }),
      proofSignals: op.proofSignals.map((s) => ({
        ...s,
        detail: tx(`operating:proof:${s.id}:detail`, s.detail),
        evidence: tx(`operating:proof:${s.id}:evidence`, s.evidence),
      })),
      operatingLanes: op.operatingLanes.map((l) => ({
        ...l,
        detail: tx(`operating:lane:${l.id}:detail`, l.detail),
        evidence: tx(`operating:lane:${l.id}:evidence`, l.evidence),
      })),
      contextNarrative: {
        ...op.contextNarrative,
        subtitle: tx("operating:narrative:subtitle", op.contextNarrative.subtitle),
        mirelMomentum: tx("operating:narrative:mirelMomentum", op.contextNarrative.mirelMomentum),
        strategicNote: tx("operating:narrative:strategicNote", op.contextNarrative.strategicNote),
        continuity: op.contextNarrative.continuity.map((c) => ({
          ...c,
          value: tx(`operating:narrative:continuity:${c.id}:value`, c.value),
          detail: tx(`operating:narrative:continuity:${c.id}:detail`, c.detail),
        })),
      },
    },
  };
}

let lastSignature = "";
let inFlight = false;
let collect = rememberingCollector();
// What the last signature was made of: the same texts and messages make the same signature.
let compared: { items: NaturalTextItem[]; communication: LiveMessage[] } | undefined;

function idMap(list: unknown, key: "content" | "text"): Map<string, string> {
  const map = new Map<string, string>();
  if (!Array.isArray(list)) return map;
  for (const entry of list) {
    const e = entry as Record<string, unknown> | null;
    if (e && typeof e.id === "string" && typeof e[key] === "string") map.set(e.id, e[key] as string);
  }
  return map;
}

export function requestNaturalization(state: ControlRoomState): void {
  if (inFlight) return;
  const items = collect(state);
  const communication = state.operating.operatingCommunication;
  if (communication.length === 0 && items.length === 0) return;
  if (compared?.items === items && compared.communication === communication) return;
  compared = { items, communication };
  const messages = communication.slice(-MESSAGE_WINDOW);
  const signature = signatureOf(messages, items);
  if (signature === lastSignature) return;
  lastSignature = signature;
  inFlight = true;
  const body = {
    ownerName: state.ownerName,
    projectName: state.project.name,
    projectType: state.sessionMeta.projectType,
    team: state.personas.map((p) => ({
      name: p.name,
      title: p.title,
      roleCode: p.roleCode,
      currentTask: p.currentTask?.summary,
      status: p.status,
    })),
    waits: state.operating.blockerCards.map((c) => ({
      title: c.title,
      detail: c.detail,
      routeLine: c.routeLine,
      blockedName: c.blockedName,
      ownerName: c.ownerName,
      coordinatorName: c.coordinatorName,
      taskId: c.taskId,
    })),
    messages: messages.map((m) => ({ id: m.id, fromName: m.fromName, fromRole: m.fromRole, content: m.content })),
    textItems: items,
  };
  postRoute<{ messages?: unknown; textItems?: unknown } | null>("live/naturalize", body)
    .then((reply) => {
      const byMessage = idMap(reply?.messages, "content");
      const byText = idMap(reply?.textItems, "text");
      if (byMessage.size === 0 && byText.size === 0) return;
      if (currentSignature(getControlRoomState()) !== signature) return;
      setState((s) => (currentSignature(s) === signature ? applyNaturalization(s, byMessage, byText) : s));
    })
    .catch(() => undefined)
    .finally(() => {
      inFlight = false;
    });
}

/** Test seam. */
export function resetNaturalization(): void {
  lastSignature = "";
  inFlight = false;
  collect = rememberingCollector();
  compared = undefined;
}
