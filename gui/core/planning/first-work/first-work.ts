import { newLocalId } from "../../store/ids";
import { countWords } from "../planner/calibrate";
import { containsAny } from "../planner/match-term";
import { domainContextOf } from "../planner/text-tests";
import { roleCodeOf, type ExpertiseLevel, type FirstWork, type PlannedAgent, type SeedDecision, type SeedLiveMessage } from "../records";
import { isoNow, type BuildEnv } from "./build-env";
import {
  DECISION_ROWS,
  DECISION_WHOLE_TEXTS,
  DECISION_WORD_LIMIT,
  DEFAULT_ETA,
  DEFAULT_SUMMARY,
  ETA_RULES,
  FIRST_WORK_TEXTS as T,
  SUBJECT,
  SUMMARY_RULES,
} from "./first-work-tables";

export function firstTaskSummary(
  agent: Pick<PlannedAgent, "role" | "title">,
  intent: string | undefined,
  level: ExpertiseLevel,
  subject: string,
): string {
  const rule = SUMMARY_RULES.find(
    (r) =>
      r.role === agent.role &&
      (!r.titleHas || r.titleHas.some((word) => agent.title.includes(word))) &&
      (!r.level || r.level === level) &&
      (!r.intent || r.intent === intent),
  );
  return (rule?.summary ?? DEFAULT_SUMMARY).split(SUBJECT).join(subject);
}

export function firstTaskEta(role: string, level: ExpertiseLevel): string {
  const rule = ETA_RULES.find((r) => r.roles.some((allowed) => allowed === role));
  if (!rule) return DEFAULT_ETA;
  return level === "expert" && rule.expert ? rule.expert : rule.other;
}

/** Action id of a label: lower-case words joined by "-", at most 28 characters. */
export function actionIdOf(label: string): string {
  const id = label
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-|-$/g, "")
    .slice(0, 28);
  return id || "choice";
}

/** The owner's first decision, for a short brief only. */
export function firstDecision(
  intent: string | undefined,
  detail: string,
  projectName: string,
  now: string,
  env: BuildEnv = {},
): SeedDecision | undefined {
  const text = `${detail} ${projectName}`.trim();
  const lower = text.toLowerCase();
  if (countWords(text) >= DECISION_WORD_LIMIT && !DECISION_WHOLE_TEXTS.includes(lower)) return undefined;
  const row = DECISION_ROWS.find(
    (r) =>
      (!r.terms && !r.intents) ||
      (r.terms !== undefined && containsAny(lower, r.terms)) ||
      (intent !== undefined && r.intents !== undefined && r.intents.includes(intent)),
  );
  if (!row) return undefined;
  return {
    id: newLocalId("dec", env.ids),
    from: "[COS]",
    proposal: row.proposal,
    context: row.context,
    filedAt: now,
    actions: row.labels.map((label) => ({ id: actionIdOf(label), label, verb: "discuss" })),
  };
}

/**
 * First work of a planned team: one task per agent, the opening conversation of the live
 * feed, each agent's live status, and the owner's first decision when the brief is short.
 */
export function buildFirstWork(
  agents: readonly PlannedAgent[],
  intent: string | undefined,
  detail: string,
  level: ExpertiseLevel,
  projectName: string,
  env: BuildEnv = {},
): FirstWork {
  const subject = domainContextOf(`${detail} ${projectName}`) ?? "the project";
  const now = isoNow(env);
  const lead = agents.find((a) => a.isCoS);
  const leadName = lead?.name ?? "Mirel";
  const decision = firstDecision(intent, detail, projectName, now, env);
  const decisions = decision ? [decision] : [];

  const tasks = agents.map((agent) => ({
    id: newLocalId("t", env.ids),
    assignedTo: roleCodeOf(agent),
    summary: firstTaskSummary(agent, intent, level, subject),
    state: "in_flight",
    eta: firstTaskEta(agent.role, level),
    startedAt: now,
  }));
  const summaryOf = (agent: PlannedAgent) => tasks[agents.indexOf(agent)].summary;

  const messages: SeedLiveMessage[] = [];
  const post = (message: Omit<SeedLiveMessage, "id" | "at">) => messages.push({ id: newLocalId("lm", env.ids), ...message, at: now });
  const fromAgent = (agent: PlannedAgent, content: string) =>
    post({
      type: "channel",
      fromName: agent.name,
      fromRole: agent.title,
      fromFramework: agent.harness,
      content,
      agentId: roleCodeOf(agent),
    });
  const fromLead = (type: string, content: string) =>
    post({
      type,
      fromName: leadName,
      fromRole: "Chief of Staff",
      fromFramework: lead?.harness ?? "ZELK",
      content,
      ...(type === "channel" && lead ? { agentId: roleCodeOf(lead) } : {}),
    });

  post({ type: "system", fromName: "ZELK", fromRole: "System", fromFramework: "", content: T.started(agents.length) });
  if (lead) fromLead("channel", T.leadPosted);
  const others = agents.filter((a) => a !== lead);
  others.forEach((agent, i) => {
    const next = others[(i + 1) % others.length];
    fromAgent(agent, next !== agent ? T.startWithHandoff(leadName, summaryOf(agent), next.name) : T.startAlone(leadName, summaryOf(agent)));
  });
  if (others.length >= 2) fromAgent(others[1], T.gotIt(others[0].name));
  fromLead("system", T.safety(agents.length));
  if (decision && lead) fromLead("channel", T.inboxWait);

  return {
    tasks,
    liveMessages: messages,
    liveStatuses: agents.map((agent) => ({
      agentId: roleCodeOf(agent),
      name: agent.name,
      role: agent.title,
      framework: agent.harness,
      status: "idle",
      currentTask: summaryOf(agent),
    })),
    decisions,
  };
}
