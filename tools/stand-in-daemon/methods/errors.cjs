"use strict";
// Errors.

const { optText } = require("./shared.cjs");

module.exports = {
  "error.translate": (w, params) => {
    const original = optText(params, "message", "error", "code") ?? "";
    let plain = "Something went wrong; the team will retry.";
    if (/ECONNREFUSED|connect/i.test(original)) plain = "A service the team needs is not answering right now.";
    else if (/timeout|timed out/i.test(original)) plain = "A step took too long and was stopped.";
    else if (/quota|rate/i.test(original)) plain = "The model provider is limiting requests for a while.";
    return { original, plain };
  },
};
