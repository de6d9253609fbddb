"use strict";
// Attestation.

const { iso, newId, sign } = require("../util.cjs");
const { obj, needAgent } = require("./shared.cjs");

module.exports = {
  "attestation.get": (w, params) => {
    const a = needAgent(w, params);
    return {
      agent_id: a.agent_id,
      attestation_id: `att_${a.agent_id.slice(6)}`,
      issued_at: iso(a.joined_at),
      valid: true,
      jd_hash: w.activeJd(a)?.hash ?? null,
      signature: sign("attest", a.agent_id),
    };
  },
  "attestation.issue": (w, params) => {
    const a = needAgent(w, params);
    return {
      agent_id: a.agent_id,
      attestation_id: newId("att"),
      issued_at: iso(w.now()),
      valid: true,
      jd_hash: w.activeJd(a)?.hash ?? null,
      signature: sign("attest", a.agent_id, w.now()),
    };
  },
  "attestation.verify": (w, params) => ({
    valid: typeof obj(params).signature === "string" ? obj(params).signature.startsWith("0x") : true,
    verified_at: iso(w.now()),
  }),
};
