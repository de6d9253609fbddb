// The operating model: the protocol status and the store's lists turned into a feed,
// wait cards, status tiles and a narrative. A pure function of its input and the time.

import { blockerCard, openWaits } from "./cards";
import { operatingCommunication, ownerLabel, type FeedBuilder } from "./feed";
import { contextNarrative } from "./narrative";
import { listOf, type AcpEvent, type LivenessEntry } from "./protocol";
import { buildContext, type ContextBuilder } from "./roster";
import { connectedSources } from "./text";
import { operatingCounts, operatingLanes, proofSignals } from "./tiles";
import type { OperatingInput, OperatingModel } from "./types";

function latest(values: (string | undefined)[]): string | undefined {
  let best: string | undefined;
  for (const v of values) if (typeof v === "string" && v !== "" && (best === undefined || v > best)) best = v;
  return best;
}

/**
 * `contextOf` may remember its last lookups (createContextBuilder) and `feedOf` its last feed
 * (createFeedBuilder); the model is the same.
 */
export function buildOperatingModel(
  input: OperatingInput,
  nowMs: number = Date.now(),
  contextOf: ContextBuilder = buildContext,
  feedOf: FeedBuilder = operatingCommunication,
): OperatingModel {
  const acp = input.acpStatus ?? undefined;
  const q = acp?.quorvant;
  const liveness = listOf<LivenessEntry>(acp?.liveness);
  const events = listOf<AcpEvent>(acp?.recentEvents);
  const ctx = contextOf(acp, input.personas, input.tasks);

  const feed = feedOf(ctx, input, events, nowMs);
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
    ...events.map((e) => e?.timestamp_utc),
    ...liveness.map((l) => l?.checked_at || l?.last_heartbeat_at),
  ]);
  if (updatedAt !== undefined) model.updatedAt = updatedAt;
  return model;
}
