import type { RoleCategory } from "../records";
import { DEFAULT_HARNESS, HARNESS_RULES, ROLE_HARNESS } from "./harness-rules";
import { anyTermMatches } from "./match-term";

function titleHarness(role: string, title: string, intent: string | undefined): string | undefined {
  // Title tests are case-sensitive: "Marketing Strategist" contains "Market".
  if (title.includes("Market") || title.includes("Real Estate")) return "Grok";
  if (
    title.includes("ML") ||
    title.includes("Machine Learning") ||
    title.includes("Quant") ||
    (role === "Research" && intent === "evaluate")
  ) {
    return "DeepSeek";
  }
  if (role === "Analysis" && intent === "research") return "Gemini";
  return undefined;
}

/** The AI harness an agent runs on, from its role and title, the chosen intent and the detail. */
export function chooseHarness(role: string, title: string, intent: string | undefined, detail: string): string {
  const lower = detail.toLowerCase();
  const rule = HARNESS_RULES.find((r) => (!r.roles || r.roles.some((allowed) => allowed === role)) && anyTermMatches(lower, r.keywords));
  if (rule) return rule.harness;
  const byTitle = titleHarness(role, title, intent);
  if (byTitle) return byTitle;
  return Object.hasOwn(ROLE_HARNESS, role) ? ROLE_HARNESS[role as RoleCategory] : DEFAULT_HARNESS;
}
