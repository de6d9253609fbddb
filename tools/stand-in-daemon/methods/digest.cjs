"use strict";
// Digest.

const { iso } = require("../util.cjs");

module.exports = {
  "digest.get": (w) => {
    const today = w.today();
    return {
      generated_at: iso(w.now()),
      period: "today",
      headline: `${today.counts.inFlight} moving, ${today.counts.shipped} shipped, ${today.counts.needsYou} waiting on you`,
      summary: `${w.chief() ? w.chief().name : "Mirel"} is coordinating ${w.agents.length} agents on ${w.meta.projectName ?? "the project"}.`,
      highlights: today.shippedToday.map((s) => `${s.byName} shipped ${s.summary}`),
      counts: today.counts,
    };
  },
};
