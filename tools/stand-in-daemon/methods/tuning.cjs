"use strict";
// Tuning.

const { iso, newId } = require("../util.cjs");
const { obj, needText } = require("./shared.cjs");

module.exports = {
  "tuning.suggestions": (w) => [
    {
      id: "tune_swap_threshold",
      suggestion: "Lower the swap threshold to 65 while the team is new",
      metric: "swap_threshold",
      current: Math.round(w.healthConfig.swap_threshold * 100),
      proposed: 65,
    },
    {
      id: "tune_sweep_interval",
      suggestion: "Sweep drift every 10 seconds during launch week",
      metric: "drift_sweep_interval_seconds",
      current: 15,
      proposed: 10,
    },
  ],
  "tuning.record_override": (w, params) => {
    const entry = {
      id: newId("override"),
      suggestion_id: needText(params, "suggestion_id", "id"),
      value: obj(params).value ?? null,
      recorded_at: iso(w.now()),
    };
    w.tuningOverrides.push(entry);
    return { ...entry };
  },

  "ulvek.band": (w) => w.ulvekBand(),
};
