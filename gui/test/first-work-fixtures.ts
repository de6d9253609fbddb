import type { PlannedAgent, RoleCategory } from "../core/planning/records";
import type { BuildEnv } from "../core/planning/first-work/build-env";

export const FIXED_NOW = "2026-01-31T09:05:00.000Z";

/** A fixed clock, a fixed random number and counting UUIDs ("00000001-...", "00000002-..."). */
export function fixedEnv(): BuildEnv {
  let n = 0;
  return {
    now: () => new Date(FIXED_NOW),
    random: () => 0.5,
    ids: { randomUUID: () => `${String(++n).padStart(8, "0")}-0000-4000-8000-000000000000` },
  };
}

export function agent(initials: string, name: string, title: string, role: RoleCategory, isCoS = false): PlannedAgent {
  return { initials, name, title, role, jd: `Title: ${title}`, harness: isCoS ? "Claude" : "Gemini", ...(isCoS ? { isCoS } : {}) };
}

export const MIREL = agent("COS", "Mirel", "Chief of Staff", "Operations", true);
export const SEVEN_OTHERS = [
  agent("ENG", "Mike", "Engineer", "Engineering"),
  agent("RES", "Sarah", "Research Analyst", "Research"),
  agent("DES", "Maya", "Designer", "Design"),
  agent("FIN", "Alex", "Financial Analyst", "Finance"),
  agent("LEG", "Liam", "Legal Research Analyst", "Legal"),
  agent("TUT", "Theo", "Tutor", "Education"),
  agent("DOC", "Nora", "Document Specialist", "Delivery"),
];
