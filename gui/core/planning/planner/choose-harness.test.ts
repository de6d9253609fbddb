// @vitest-environment node
import { describe, expect, it } from "vitest";
import { chooseHarness } from "./choose-harness";

describe("chooseHarness", () => {
  it.each([
    ["Research", "Research Analyst", "research", "live data on tariffs", "Grok", "real-time rule, any role"],
    ["Finance", "Financial Analyst", "", "statistical crypto model", "DeepSeek", "numbers rule before crypto"],
    ["Research", "Cryptonaut", "", "Bitcoin news", "Grok", "crypto rule for research"],
    ["Engineering", "Engineer", "", "bitcoin wallet", "Claude", "crypto rule skipped for engineering"],
    ["Analysis", "Analyst", "", "index funds", "Grok", "stock rule"],
    ["Engineering", "Game Developer", "software", "a roblox game", "Claude", "game rule"],
    ["Design", "Designer", "design", "game poster with an image", "Gemini", "game rule skipped, image rule"],
    ["Quality", "Quality Reviewer", "software", "refactor the parser", "Claude", "code rule for quality"],
    ["Quality", "Quality Reviewer", "software", "the ast walker", "Claude", "short keyword as a word"],
    ["Quality", "Quality Reviewer", "software", "fast checks", "Grok", "short keyword inside a word"],
    ["Content", "Writer", "content", "a weekly newsletter", "ChatGPT", "writing rule"],
    ["Legal", "Legal Research Analyst", "", "boilerplate", "Llama", "template rule"],
    ["Marketing", "Marketing Strategist", "start", "", "Grok", "title has Market"],
    ["Research", "Real Estate Agent", "", "", "Grok", "title has Real Estate"],
    ["Engineering", "ML Engineer", "", "", "DeepSeek", "title has ML"],
    ["Analysis", "Quantitative Analyst", "", "", "DeepSeek", "title has Quant"],
    ["Research", "Research Analyst", "evaluate", "", "DeepSeek", "research for an evaluation"],
    ["Analysis", "Analyst", "research", "", "Gemini", "analysis for research"],
    ["Operations", "Chief", "", "", "Claude", "role"],
    ["Quality", "QA", "", "", "Grok", "role"],
    ["Usability", "Usability Researcher", "", "", "Gemini", "role"],
    ["Data", "Data Analyst", "", "", "DeepSeek", "role"],
    ["Product", "Product Manager", "", "", "ChatGPT", "role"],
    ["Delivery", "Document Specialist", "", "", "Llama", "role"],
    ["Astrology", "Stargazer", "", "", "Gemini", "unknown role"],
  ])("%s %j with %j / %j → %s (%s)", (role, title, intent, detail, harness) => {
    expect(chooseHarness(role, title, intent, detail)).toBe(harness);
  });
});
