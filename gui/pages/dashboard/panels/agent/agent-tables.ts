// The agent panel's fixed tables: context windows by harness, the role profiles shown before
// a role has a published job description, and the plain words for a failed receipt check.

/** Context window in tokens by harness name; any other harness has 128,000. */
export const CONTEXT_WINDOW_TOKENS: Readonly<Record<string, number>> = {
  Claude: 200_000,
  ChatGPT: 128_000,
  Gemini: 1_000_000,
  DeepSeek: 128_000,
  Llama: 128_000,
  Cursor: 128_000,
};

export const DEFAULT_CONTEXT_WINDOW = 128_000;

export function contextWindowOf(harness: string | undefined): number {
  return harness && Object.hasOwn(CONTEXT_WINDOW_TOKENS, harness) ? CONTEXT_WINDOW_TOKENS[harness] : DEFAULT_CONTEXT_WINDOW;
}

export interface RoleProfile {
  title: string;
  /** "<owner>" stands for the owner's label. */
  summary: string;
  responsibilities: readonly string[];
  strengths: readonly string[];
}

export const ROLE_PROFILES: Readonly<Record<string, RoleProfile>> = {
  "[COS]": {
    title: "Chief of Staff",
    summary:
      "Manages day-to-day operations for <owner>. Coordinates team members, prioritizes tasks, and ensures all deliverables meet quality standards before reaching <owner>. Acts as the primary point of contact between the team and <owner>.",
    responsibilities: [
      "Triage incoming requests and break them into actionable tasks",
      "Assign work to the right team member based on skills and availability",
      "Review all deliverables before presenting them to <owner>",
      "Keep <owner> informed with concise status updates and decision points",
      "Manage project timelines and flag risks early",
    ],
    strengths: ["Team coordination", "Priority management", "Stakeholder communication", "Quality assurance"],
  },
  "[BE01]": {
    title: "Software Engineer",
    summary:
      "Builds and maintains web applications, APIs, backend services, and deployment pipelines. Writes production-ready code with a focus on reliability, performance, and clean architecture. Handles everything from database design to frontend implementation.",
    responsibilities: [
      "Design and implement full-stack web applications and APIs",
      "Set up deployment pipelines and manage staging/production environments",
      "Write tests and ensure code quality before shipping",
      "Integrate third-party services and manage API connections",
      "Troubleshoot and resolve technical issues across the stack",
    ],
    strengths: ["Full-stack development", "API design", "Database architecture", "DevOps"],
  },
  "[RES]": {
    title: "Research Analyst",
    summary:
      "Conducts market research, competitive analysis, and strategic intelligence gathering. Synthesizes data from multiple sources into clear, actionable briefs. Provides evidence-based recommendations that inform business decisions and project direction.",
    responsibilities: [
      "Conduct market research and competitive landscape analysis",
      "Gather and synthesize data from public and proprietary sources",
      "Produce structured research briefs with clear recommendations",
      "Monitor industry trends and flag relevant developments",
      "Support strategic planning with data-driven insights",
    ],
    strengths: ["Market research", "Competitive intelligence", "Data synthesis", "Strategic analysis"],
  },
  "[DES]": {
    title: "Designer & Content Creator",
    summary:
      "Creates visual assets, marketing content, and brand materials across platforms. Handles everything from social media graphics to newsletter layouts to UI mockups. Ensures brand consistency and produces publish-ready content.",
    responsibilities: [
      "Design visual assets for social media, web, and print",
      "Create and format marketing content across platforms",
      "Maintain brand consistency across all deliverables",
      "Produce newsletter layouts, carousel designs, and video concepts",
      "Iterate on designs based on feedback and A/B testing results",
    ],
    strengths: ["Visual design", "Content creation", "Brand identity", "Multi-platform publishing"],
  },
  "[CLO]": {
    title: "Compliance & Legal Operations",
    summary:
      "Reviews all outbound content and deliverables for regulatory compliance, legal risk, and terms of service adherence. Flags issues before they reach the public. Ensures the team operates within legal boundaries and industry standards.",
    responsibilities: [
      "Review content for compliance with applicable regulations",
      "Flag legal risks in marketing claims, product descriptions, and contracts",
      "Ensure terms of service and privacy policy adherence",
      "Maintain a compliance checklist for all publishable deliverables",
      "Advise the team on risk mitigation strategies",
    ],
    strengths: ["Regulatory compliance", "Risk assessment", "Legal review", "Policy enforcement"],
  },
  "[STR]": {
    title: "Strategy & Planning Lead",
    summary:
      "Develops go-to-market strategies, project roadmaps, and sprint plans. Translates high-level vision into structured execution plans the team can follow. Keeps the project on track by defining milestones, priorities, and success metrics.",
    responsibilities: [
      "Build and maintain project roadmaps with clear milestones",
      "Define go-to-market strategy and positioning",
      "Coordinate sprint planning and track progress against goals",
      "Identify strategic risks and propose mitigation plans",
      "Align team efforts with <owner>'s vision and business objectives",
    ],
    strengths: ["Strategic planning", "Roadmap development", "Go-to-market", "Sprint coordination"],
  },
};

/** The role's profile with the owner's label filled in, or none for a role without one. */
export function roleProfileFor(roleCode: string, ownerLabel: string): RoleProfile | undefined {
  if (!Object.hasOwn(ROLE_PROFILES, roleCode)) return undefined;
  const profile = ROLE_PROFILES[roleCode];
  // A function, not a text: a "$" in the owner's name is no replacement pattern.
  const fill = (text: string) => text.replaceAll("<owner>", () => ownerLabel);
  return { ...profile, summary: fill(profile.summary), responsibilities: profile.responsibilities.map(fill) };
}

/** Plain words for a receipt check that did not pass. */
export const QUALITY_CHECK_TEXTS: Readonly<Record<string, string>> = {
  heartbeat_presence: "Agent stopped sending status updates during this task, it may have frozen or lost connection.",
  timing_plausibility: "The timing doesn't add up: task was finished too fast or timestamps are out of order.",
  state_transitions: "Task was marked done without going through normal steps (claimed, then completed).",
  output_exists: "The deliverable references work that wasn't actually produced.",
  assignment_integrity: "The assigned agent couldn't be found or was reassigned without proper handoff.",
};
