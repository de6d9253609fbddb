import type { RoleCategory } from "../records";

// Four skills per agent: the first title rule whose word the title contains, else its role.

export const TITLE_SKILLS: readonly { titleHas: string; skills: readonly string[] }[] = [
  { titleHas: "Cryptonaut", skills: ["crypto market research", "on-chain signal review", "source synthesis", "risk framing"] },
  { titleHas: "Stock Market", skills: ["equity research", "market signal review", "source synthesis", "risk framing"] },
  { titleHas: "Mutual Fund", skills: ["fund research", "fee comparison", "holdings review", "plain-language tradeoff framing"] },
  { titleHas: "Real Estate", skills: ["property research", "market comps", "neighborhood analysis", "financing tradeoffs"] },
  { titleHas: "Game Developer", skills: ["game mechanics", "prototype building", "playable loops", "plain-language handoff"] },
  { titleHas: "Website Builder", skills: ["site structure", "responsive layout", "forms", "publishing workflow"] },
  {
    titleHas: "Landing Page Copywriter",
    skills: ["landing page copy", "offer framing", "plain-language messaging", "conversion structure"],
  },
  { titleHas: "Flyer Designer", skills: ["layout", "visual hierarchy", "color", "print-ready composition"] },
];

export const ROLE_SKILLS: Readonly<Record<RoleCategory, readonly string[]>> = {
  Engineering: ["implementation", "debugging", "architecture", "verification"],
  Infrastructure: ["deployment", "CI/CD", "environment setup", "reliability"],
  Quality: ["test planning", "review", "regression detection", "release gates"],
  Research: ["research", "source evaluation", "synthesis", "citations"],
  Analysis: ["analysis", "structured reasoning", "tradeoff framing", "evidence review"],
  Finance: ["financial modeling", "scenario analysis", "assumption testing", "numbers-first reporting"],
  Design: ["visual systems", "layout", "iteration", "user-facing polish"],
  Content: ["content strategy", "drafting", "voice matching", "publishing structure"],
  Editorial: ["editing", "structure", "tone", "quality control"],
  Marketing: ["positioning", "campaign planning", "channel analysis", "conversion thinking"],
  Legal: ["legal research", "policy review", "risk spotting", "plain-English escalation"],
  Education: ["teaching", "practice design", "pacing", "knowledge checks"],
  Operations: ["coordination", "follow-through", "workflow management", "status reporting"],
  Strategy: ["prioritization", "market framing", "scope control", "decision support"],
  Delivery: ["document structure", "formatting", "final packaging", "handoff quality"],
  Product: ["requirements", "scope", "user stories", "delivery sequencing"],
  Usability: ["flow testing", "accessibility review", "user empathy", "friction detection"],
  Data: ["data review", "queries", "dashboarding", "metric interpretation"],
};

export const DEFAULT_SKILLS: readonly string[] = ["focused execution", "clear communication", "verification", "handoff quality"];

export function skillsFor(role: string, title: string): readonly string[] {
  const byTitle = TITLE_SKILLS.find((rule) => title.includes(rule.titleHas));
  if (byTitle) return byTitle.skills;
  return Object.hasOwn(ROLE_SKILLS, role) ? ROLE_SKILLS[role as RoleCategory] : DEFAULT_SKILLS;
}
