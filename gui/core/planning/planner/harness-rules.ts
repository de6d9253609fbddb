import type { RoleCategory } from "../records";

// Harness choice: keyword rules over the lower-cased detail, in order; a rule with roles applies
// to those roles only.

export interface HarnessRule {
  keywords: readonly string[];
  roles?: readonly RoleCategory[];
  harness: string;
}

export const HARNESS_RULES: readonly HarnessRule[] = [
  {
    keywords: ["real-time", "live data", "current events", "today's", "breaking", "twitter", "x platform", "social sentiment"],
    harness: "Grok",
  },
  {
    keywords: [
      "quantitative",
      "statistical",
      "regression",
      "monte carlo",
      "stochastic",
      "optimization",
      "linear program",
      "calculation",
      "numerical",
    ],
    harness: "DeepSeek",
  },
  {
    keywords: ["crypto", "cryptocurrency", "bitcoin", "ethereum", "defi", "token", "blockchain", "on-chain"],
    roles: ["Research", "Analysis", "Finance"],
    harness: "Grok",
  },
  {
    keywords: [
      "stock",
      "stock market",
      "stocks",
      "equities",
      "equity market",
      "mutual fund",
      "mutual funds",
      "index fund",
      "index funds",
      "etf",
      "etfs",
    ],
    roles: ["Research", "Analysis", "Finance"],
    harness: "Grok",
  },
  {
    keywords: ["game", "video game", "make a game", "build a game", "roblox", "minecraft", "unity", "unreal engine", "godot"],
    roles: ["Engineering"],
    harness: "Claude",
  },
  {
    keywords: ["image", "video", "diagram", "screenshot", "visual analysis", "computer vision", "ocr", "transcript"],
    harness: "Gemini",
  },
  {
    keywords: ["debug", "refactor", "architecture", "compiler", "type system", "ast", "lsp", "ci/cd"],
    roles: ["Engineering", "Quality", "Infrastructure"],
    harness: "Claude",
  },
  {
    keywords: ["creative writing", "story", "narrative", "tagline", "persuasion", "copywriting", "newsletter"],
    harness: "ChatGPT",
  },
  {
    keywords: ["contract template", "policy document", "compliance template", "form letter", "boilerplate"],
    harness: "Llama",
  },
];

/** Harness by role when no keyword or title rule decides. */
export const ROLE_HARNESS: Readonly<Record<RoleCategory, string>> = {
  Operations: "Claude",
  Engineering: "Claude",
  Infrastructure: "Claude",
  Strategy: "Claude",
  Education: "Claude",
  Quality: "Grok",
  Usability: "Gemini",
  Research: "Gemini",
  Design: "Gemini",
  Finance: "DeepSeek",
  Analysis: "DeepSeek",
  Data: "DeepSeek",
  Content: "ChatGPT",
  Editorial: "ChatGPT",
  Product: "ChatGPT",
  Marketing: "ChatGPT",
  Legal: "Llama",
  Delivery: "Llama",
};

export const DEFAULT_HARNESS = "Gemini";
