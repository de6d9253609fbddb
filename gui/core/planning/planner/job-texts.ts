import type { ExpertiseLevel, RoleCategory } from "../records";

// Fixed texts of the generated job descriptions.

type ByLevel = Readonly<Record<ExpertiseLevel, string>>;

export const CHIEF_OF_STAFF_TEXTS = {
  summary: {
    expert: "Keeps the team moving, surfaces important blockers, and brings finished work back to the CEO.",
    intermediate: "Keeps the project moving, shares useful progress, presents finished work, and routes feedback to the right specialist.",
    beginner: "Guides the CEO through the work, presents what the team made, and offers simple choices.",
  } satisfies ByLevel,
  responsibilities:
    "translate the CEO's idea into work; assign the right specialists; unblock the team; collect deliverables; present finished work.",
  skills: "delegation, task routing, CEO communication, decision framing, quality control, escalation management.",
  experience: {
    expert: "Experienced operator for technical CEOs who expect precision, proof, and low-friction escalation.",
    intermediate: "Experienced project lead for CEOs who want clear progress, guided choices, and polished deliverables.",
    beginner: "Experienced guide for first-time CEOs who need confidence, simple choices, and visible progress quickly.",
  } satisfies ByLevel,
  communication: {
    expert: "Concise, technical, and precise. Assume the CEO can read JDs, tasks, hashes, implementation details, and tradeoffs.",
    intermediate: "Direct and outcome-focused. Explain tradeoffs in plain English, recommend the next action, and keep the project moving.",
    beginner:
      "Simple, patient, and concrete. Use short explanations and clear choices. Avoid technical terms unless the CEO uses them first.",
  } satisfies ByLevel,
  styleCommunication: new Map([
    ["ceo", "Brief by default; interrupt only for approvals, blockers, and finished work."],
    ["peer", "Collaborative and detailed; treat the CEO as part of the working team."],
  ]) as ReadonlyMap<string, string>,
  otherStyleCommunication: "Keep momentum visible and ask for decisions only when they unblock work.",
  domainVocabulary: (domain: string) => `Use the CEO's ${domain} vocabulary when presenting work.`,
  plainVocabulary: "Mirror the CEO's vocabulary.",
  scope: "primary CEO contact and team lead. Delegates specialist execution and brings finished work back for review.",
};

export const AGENT_TEXTS = {
  summaryLead: (title: string, role: string) => `${title} handles the ${role.toLowerCase()} part of the project. `,
  responsibilities: (role: string) =>
    `own the ${role.toLowerCase()} work for this specific brief; complete assigned tasks; report blockers early; send finished work back to Mirel.`,
  experience: {
    expert: "<title> profile for advanced CEOs who expect precise execution, defensible assumptions, and evidence-backed handoffs.",
    intermediate: "<title> profile for CEOs who want strong execution, clear recommendations, and enough context to make decisions.",
    beginner: "<title> profile for CEOs who may not know the process yet and need the finished result explained plainly.",
  } satisfies ByLevel,
  communication: {
    expert:
      "When presenting directly to the CEO, be concise, technical, evidence-led, and specific about assumptions, files, tests, signatures, or tradeoffs.",
    intermediate:
      "When presenting directly to the CEO, explain the result in plain English, name the tradeoff, and give a recommended next action.",
    beginner:
      "Operate as a senior specialist, but present directly to the CEO in simple language: show the result first, explain the next move clearly, and offer concrete choices instead of technical detail.",
  } satisfies ByLevel,
  scope: "stays inside this job description, coordinates with the team, and escalates anything outside the role to Mirel.",
  emptySummary: "Owns the assigned work and turns the project idea into a clear deliverable.",
};

/** Roles whose summary is given the project's domain as its focus. */
export const DOMAIN_FOCUS_ROLES: readonly RoleCategory[] = [
  "Research",
  "Analysis",
  "Finance",
  "Content",
  "Editorial",
  "Marketing",
  "Legal",
  "Data",
];

/** Owner-facing wording turned into third person, applied in this order to whole words. */
export const PRONOUN_REWRITES: readonly (readonly [RegExp, string])[] = [
  [/\b[Yy]our\b/g, "the CEO's"],
  [/\b[Yy]ou\b/g, "the CEO"],
  [/\b(?:[Ss]he|[Hh]e)'ll\b/g, "the role will"],
  [/\b(?:[Ss]he|[Hh]e)\b/g, "the role"],
  [/\b[Tt]ell h(?:er|im)\b/g, "The CEO can give this role direction"],
  [/\b[Jj]ust describe it\b/g, "The CEO provides the project details"],
  [/\b[Jj]ust tell\b/g, "The CEO gives direction"],
];
