// The Constitution Advisor: a fixed table of rules tried in order against the owner's words;
// the first whose pattern matches answers. The patterns are fixed expressions; the owner's
// text is only ever the text they are tested against.

import type { AdvisorMessage, ConstitutionRules, PendingAmendment } from "./records";

export interface Advice {
  text: string;
  amendment?: { field: "allowCrossDepartmentDirect"; description: string };
}

interface AdvisorRule {
  pattern: RegExp;
  answer(rules: ConstitutionRules): Advice;
}

const fixed = (text: string) => () => ({ text });

export const ADVISOR_RULES: readonly AdvisorRule[] = [
  {
    pattern: /cross.?department|direct.*messag|talk.*direct/i,
    // The proposal flips the switch, so the answer names the way it really goes.
    answer: (rules) =>
      rules.allowCrossDepartmentDirect
        ? {
            text: "Right now, specialists can message each other directly across lanes. That lets them coordinate faster, but Mirel has less central routing control. If you turn it off, agent-to-agent messages go through Mirel again. Want me to turn it off?",
            amendment: { field: "allowCrossDepartmentDirect", description: "Disable cross-department direct messaging" },
          }
        : {
            text: "Right now, agent-to-agent messages go through Mirel. If you enable direct messaging across lanes, specialists can coordinate faster, but Mirel has less central routing control. Want me to enable it?",
            amendment: { field: "allowCrossDepartmentDirect", description: "Enable cross-department direct messaging" },
          },
  },
  {
    pattern: /loop|stuck|escalat.*rounds/i,
    answer: fixed(
      "The loop threshold is currently set to 5 rounds. If two agents go back and forth 5 times without resolution, the system escalates — first to me, then to you. Lowering it means faster escalation but more interruptions for you. Raising it gives agents more room to work things out. What number feels right?",
    ),
  },
  {
    pattern: /timeout|stale|idle/i,
    answer: fixed(
      "Stale conversation timeout is currently 30 minutes. After that, an idle conversation gets flagged so nothing sits forgotten. You can raise it if your agents tend to have longer think times between messages, or lower it if you want tighter hygiene.",
    ),
  },
  {
    pattern: /scope|boundar|lane|job.*desc/i,
    answer: fixed(
      "Scope boundaries are derived from each agent's job description. You can view and print JDs, but you do not manually rewrite them. As Mirel learns more about the project, she can publish a new signed JD version and I'll update the constitutional scope boundary automatically. Tell me what changed about the agent's lane.",
    ),
  },
  {
    pattern: /memory|inherit|swap/i,
    // Speaks of turning it off only while it is on.
    answer: (rules) => ({
      text: rules.memoryInheritance
        ? "Memory inheritance means when an agent gets swapped out (due to drift or your decision), the replacement inherits their Vault entries and work history. This preserves institutional knowledge. If you turn it off, replacements start fresh, which is cleaner but loses context. I recommend keeping it on."
        : "Memory inheritance means when an agent gets swapped out (due to drift or your decision), the replacement inherits their Vault entries and work history. This preserves institutional knowledge. It is off right now, so replacements start fresh, which is cleaner but loses context. I recommend turning it back on.",
    }),
  },
  {
    pattern: /max.*convers|concurrent|too.*many/i,
    answer: fixed(
      "Max concurrent conversations per agent is 3. This prevents any single agent from being overwhelmed. If your agents are handling simple tasks, you could raise it. If tasks are complex and need focus, keep it low. What are you seeing that prompted this?",
    ),
  },
  {
    pattern: /what|explain|help|understand|how/i,
    answer: fixed(
      "The constitution is your project's operating guideline — it defines what your agents can do, how they communicate, and when they need your permission. Think of it like the settings on your phone: some things you can change (like notification preferences), and some things are locked by the system to keep everything secure. I'm here to help you understand any section. What would you like to know more about?",
    ),
  },
  {
    pattern: /add|new.*category|approval/i,
    answer: fixed(
      'I can add a new category to the list of actions that require your approval. What kind of action do you want agents to check with you about before doing? For example: "publishing content", "accessing external APIs", or "modifying shared files".',
    ),
  },
  {
    pattern: /diego|copy|compliance/i,
    answer: fixed(
      "A specialist's scope prevents them from taking another agent's job. If someone needs a broader lane, Mirel can publish a signed job description update and you can approve the change.",
    ),
  },
];

function quoted(text: string): string {
  const chars = Array.from(text);
  return chars.length > 60 ? `${chars.slice(0, 60).join("")}...` : text;
}

export function adviseOnConstitution(question: string, rules: ConstitutionRules): Advice {
  const text = question.trim();
  const rule = ADVISOR_RULES.find((r) => r.pattern.test(text));
  if (rule) return rule.answer(rules);
  return {
    text: `I understand you're asking about "${quoted(text)}". I can help you with any part of the constitution — communication rules, authority settings, escalation behavior, scope boundaries, or operational parameters. Could you tell me a bit more about what you'd like to change or understand?`,
  };
}

export interface AdvisorTurn {
  owner: AdvisorMessage;
  reply: AdvisorMessage;
  /** The amendment the reply proposes, to become the pending one. */
  pending?: PendingAmendment;
}

/** One exchange: the owner's message, the advisor's reply and any amendment it proposes. */
export function askAdvisor(question: string, rules: ConstitutionRules, now: number): AdvisorTurn {
  const advice = adviseOnConstitution(question, rules);
  const owner: AdvisorMessage = { id: `owner_${now}`, from: "owner", text: question.trim() };
  const reply: AdvisorMessage = { id: `advisor_${now}`, from: "advisor", text: advice.text };
  if (!advice.amendment) return { owner, reply };
  const { field, description } = advice.amendment;
  reply.amendment = { field, description };
  const current = rules[field];
  return { owner, reply, pending: { field, oldValue: current, newValue: !current, description } };
}
