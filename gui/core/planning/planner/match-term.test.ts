// @vitest-environment node
import { describe, expect, it } from "vitest";
import { matchesTerm } from "./match-term";

describe("matchesTerm", () => {
  it.each([
    ["a rest api", "api", true, "whole word"],
    ["rapid growth", "api", false, "short term inside a word"],
    ["ship the api.", "api", true, "punctuation is an edge"],
    ["api_v2 client", "api", false, "underscore is a word character"],
    ["abc-ml model", "ml", true, "hyphen is an edge"],
    ["html page", "ml", false, "short term at a word's end"],
    ["k8s cluster", "k8s", true, "letters and digits"],
    ["i am 12", "12", true, "digits as a word"],
    ["in 2012", "12", false, "digits inside a number"],
    ["an interesting idea", "rest", true, "four letters match as a substring"],
    ["the s&p 500", "s&p", true, "a short term with a symbol is a substring"],
    ["ci/cd pipeline", "ci/cd", true, "substring with a slash"],
    ["my api", "  API ", true, "term is trimmed and lower-cased"],
    ["anything", "", false, "empty term"],
    ["anything", "   ", false, "blank term"],
    ["", "api", false, "empty text"],
  ])("%j has %j: %s (%s)", (text, term, expected) => {
    expect(matchesTerm(text, term)).toBe(expected);
  });
});
