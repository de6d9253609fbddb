// The operating model: the protocol status and the store's lists turned into a feed,
// wait cards, status tiles and a narrative. A pure function of its input and the time.

import { blockerCard, openWaits } from "./cards";
import { operatingCommunication, ownerLabel } from "./feed";
import { contextNarrative } from "./narrative";
import { buildContext } from "./roster";
import { connectedSources } from "./text";
import { operatingCounts, operatingLanes, proofSignals } from "./tiles";
import type { OperatingInput, OperatingModel } from "./types";

function latest(values: (string | undefined)[]): string | undefined {
  let best: string | undefined;
  for (const v of values) if (typeof v === "string" && v !== "" && (best === undefined || v > best)) best = v;
  return best;
}

/** The model of the status as read (readAcpStatus) and the store's lists. */
export function buildOperatingModel(input: OperatingInput, nowMs: number = Date.now()): OperatingModel {
  const acp = input.acpStatus ?? undefined;
  const q = acp?.quorvant;
  const liveness = acp?.liveness ?? [];
  const events = acp?.recentEvents ?? [];
  const ctx = buildContext(acp, input.personas, input.tasks);

  const feed = operatingCommunication(ctx, input, events, nowMs);
  const cards = openWaits(acp).map((b) => blockerCard(ctx, b));
  const sources = connectedSources(input.personas, input.sessionMeta?.frameworks);
  const counts = operatingCounts(ctx, input, events, liveness, cards.length, sources);

  const model: OperatingModel = {
    protocol: "ACP",
    roster: ctx.roster,
    liveness,
    events,
    operatingCommunication: feed,
    blockerCards: cards,
    proofSignals: proofSignals(ctx, input, counts, cards, liveness),
    operatingLanes: operatingLanes(ctx, input, counts, cards, ownerLabel(input)),
    contextNarrative: contextNarrative(ctx, input, counts),
    feed,
  };
  const updatedAt = latest([
    q?.updated_at,
    q?.current_plan?.updated_at,
    q?.dependencies?.updated_at,
    ...events.map((e) => e.timestamp_utc),
    ...liveness.map((l) => l.checked_at || l.last_heartbeat_at),
  ]);
  if (updatedAt !== undefined) model.updatedAt = updatedAt;
  return model;
}
