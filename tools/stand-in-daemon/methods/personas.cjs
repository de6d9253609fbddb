"use strict";
// Personas.

const { iso } = require("../util.cjs");
const { needAgent } = require("./shared.cjs");

module.exports = {
  "persona.list": (w) => w.agents.map((a) => w.persona(a)),
  "persona.get": (w, params) => w.persona(needAgent(w, params)),

  ping: (w) => ({ ok: true, pong: true, at: iso(w.now()), daemon: "stand-in" }),
};
