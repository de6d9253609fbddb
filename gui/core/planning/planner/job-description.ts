import type { ExpertiseLevel } from "../records";
import { AGENT_TEXTS, CHIEF_OF_STAFF_TEXTS, DOMAIN_FOCUS_ROLES, PRONOUN_REWRITES } from "./job-texts";
import { skillsFor } from "./skills";
import type { TeamMember } from "./team-member";

function sections(entries: readonly (readonly [string, string])[]): string {
  return entries.map(([heading, text]) => `${heading}: ${text}`).join("\n\n");
}

/** Rewrites an owner-facing summary in the third person, as a job description reads. */
export function rewritePronouns(summary: string): string {
  let text = summary.replace(/\s+/g, " ").trim();
  for (const [pattern, replacement] of PRONOUN_REWRITES) text = text.replace(pattern, replacement);
  if (text === "") return AGENT_TEXTS.emptySummary;
  return /[.!?]$/.test(text) ? text : `${text}.`;
}

function withDomainFocus(summary: string, role: string, domain: string | undefined): string {
  if (!domain || !DOMAIN_FOCUS_ROLES.some((r) => r === role)) return summary;
  return `${summary.replace(/\.\s*$/, "")}, with a focus on ${domain}.`;
}

function experienceProfile(title: string, level: ExpertiseLevel, domain: string | undefined): string {
  const text = AGENT_TEXTS.experience[level].split("<title>").join(title);
  return domain ? `${text.slice(0, -1)} in ${domain}.` : text;
}

export function chiefOfStaffJobDescription(level: ExpertiseLevel, operatingStyle: string | undefined, domain: string | undefined): string {
  const t = CHIEF_OF_STAFF_TEXTS;
  const communication = [
    t.communication[level],
    t.styleCommunication.get(operatingStyle ?? "") ?? t.otherStyleCommunication,
    domain ? t.domainVocabulary(domain) : t.plainVocabulary,
  ].join(" ");
  return sections([
    ["Title", "Chief of Staff"],
    ["Role summary", rewritePronouns(t.summary[level])],
    ["Key responsibilities", t.responsibilities],
    ["Skills", t.skills],
    ["Experience profile", t.experience[level]],
    ["Communication expectations", communication],
    ["Scope boundaries", t.scope],
  ]);
}

export function agentJobDescription(agent: TeamMember, level: ExpertiseLevel, domain: string | undefined): string {
  const t = AGENT_TEXTS;
  const summary = rewritePronouns(withDomainFocus(agent.summary, agent.role, domain));
  return sections([
    ["Title", agent.title],
    ["Role summary", t.summaryLead(agent.title, agent.role) + summary],
    ["Key responsibilities", t.responsibilities(agent.role)],
    ["Skills", `${skillsFor(agent.role, agent.title).join(", ")}.`],
    ["Experience profile", experienceProfile(agent.title, level, domain)],
    ["CEO-facing communication", t.communication[level]],
    ["Scope boundaries", t.scope],
  ]);
}
