"use strict";
// Zone 1 (the protected operating files).

const { MINUTE, iso } = require("../util.cjs");

module.exports = {
  "zone1.status": (w) => ({ zone: "zone1", status: "sealed", files: 4 + w.agents.length * 4, verified_at: iso(w.now() - 5 * MINUTE) }),
  "zone1.verify": (w) => ({ ok: true, mismatches: [], verified_at: iso(w.now()) }),
};
