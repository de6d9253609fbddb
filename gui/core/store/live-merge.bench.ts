import { bench, describe } from "vitest";
import { largeState, largeUpdate } from "../../test/large-team";
import { mergeUpdate } from "./live-merge";

// One pushed update for a large team: the merge and the operating model rebuilt from it.
// The goal is under 4 ms per update.
const size = { personas: 50, tasks: 200, liveMessages: 500, channelMessages: 200, events: 120 };
const now = Date.parse("2026-02-01T10:00:00Z");
const state = largeState(size, now);
const payload = largeUpdate(size);

describe("live update, 50 personas / 200 tasks / 500 live / 200 channel", () => {
  bench("merge one update and rebuild the operating model", () => {
    mergeUpdate(state, payload, now);
  });
});
