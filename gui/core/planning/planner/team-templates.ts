import type { ExpertiseLevel, IntentId } from "../records";
import { member, type TeamMember } from "./team-member";

// Starting teams (without the Chief of Staff) and team-size caps, by intent and level.

// Every intent the planner knows; the same set the wizard offers, "developer" included.
export type PlanIntent = IntentId;

type ByLevel<T> = Readonly<Record<ExpertiseLevel, T>>;

/** Team size without the Chief of Staff. */
export const TEAM_CAPS: Readonly<Record<PlanIntent, ByLevel<number>>> = {
  developer: { expert: 10, intermediate: 6, beginner: 2 },
  start: { expert: 10, intermediate: 5, beginner: 2 },
  operate: { expert: 10, intermediate: 5, beginner: 1 },
  software: { expert: 10, intermediate: 5, beginner: 1 },
  design: { expert: 5, intermediate: 3, beginner: 1 },
  content: { expert: 10, intermediate: 5, beginner: 1 },
  plan: { expert: 6, intermediate: 3, beginner: 1 },
  learn: { expert: 4, intermediate: 2, beginner: 1 },
  productivity: { expert: 10, intermediate: 5, beginner: 1 },
  evaluate: { expert: 8, intermediate: 4, beginner: 1 },
  research: { expert: 3, intermediate: 2, beginner: 1 },
  explore: { expert: 3, intermediate: 2, beginner: 1 },
  demo: { expert: 2, intermediate: 1, beginner: 1 },
  other: { expert: 6, intermediate: 3, beginner: 1 },
};

// Members that appear in more than one template.
const executionLead = member(
  "LEAD",
  "John",
  "Execution Lead",
  "Operations",
  "Keeps the developer run moving across agents, tools, handoffs, approvals, and project-visible work.",
);
const harnessIntegrator = member(
  "OPS",
  "Nora",
  "Harness Integrator",
  "Infrastructure",
  "Connects session state, CLI workflows, keys, repo state, and agent handoffs so the team can work in the developer's environment.",
);
const verificationReviewer = member(
  "QA",
  "Maya",
  "QA / Verification Reviewer",
  "Quality",
  "Reviews code, tests behavior, catches regressions, verifies claims, and watches for handoff or scope risks before work reaches the CEO.",
);
const fullStackEngineer = member(
  "ENG",
  "Mike",
  "Full-Stack Engineer",
  "Engineering",
  "Builds the app end to end: screens, server, data, and the glue between them. Writes the tests and keeps the build working.",
);
const qualityReviewer = member(
  "QA",
  "Maya",
  "Quality Reviewer",
  "Quality",
  "Tests every feature before it reaches you, catches bugs and regressions, and checks that the app does what was promised.",
);
const contentStrategist = member(
  "WRT",
  "Nora",
  "Content Strategist",
  "Content",
  "Plans what to write, for whom, and where it will be published. Shapes the outline, the voice, and the publishing schedule.",
);
const writerEditor = member(
  "EDT",
  "Liam",
  "Writer & Editor",
  "Editorial",
  "Drafts the pieces, edits them for clarity and tone, and makes sure each one is ready to publish.",
);
const strategist = member(
  "STR",
  "Theo",
  "Strategist",
  "Strategy",
  "Turns your idea into a clear plan with first goals, a simple offer, and the next steps to test it.",
);
const projectCoordinator = member(
  "PCO",
  "Sarah",
  "Project Coordinator",
  "Operations",
  "Builds the timeline, tracks every booking and deadline, and keeps all the moving parts of your plan in one place.",
);
const planResearcher = member(
  "RES",
  "Theo",
  "Researcher",
  "Research",
  "Finds and compares the options, such as places, vendors, prices, and reviews, so you can choose with confidence.",
);
const tutor = member(
  "TUT",
  "Theo",
  "Tutor",
  "Education",
  "Teaches the subject step by step at your pace, explains the hard parts in more than one way, and checks what has sunk in.",
);
const practiceBuilder = member(
  "PRC",
  "Sarah",
  "Practice Builder",
  "Education",
  "Creates exercises, quizzes, and small projects that let you practice what was just taught.",
);
const designer = member(
  "DES",
  "Maya",
  "Designer",
  "Design",
  "Sketches design options, refines the favorite, and prepares the final files.",
);
const copywriter = member(
  "WRT",
  "Liam",
  "Copywriter",
  "Editorial",
  "Writes the taglines, headlines, and short copy that go with the designs.",
);
const businessAnalyst = member(
  "BIZ",
  "Sarah",
  "Business Analyst",
  "Analysis",
  "Maps how the work gets done today, finds the slow or repeated steps, and proposes simpler ways to do them.",
);
const documentSpecialist = member(
  "DOC",
  "Nora",
  "Document Specialist",
  "Delivery",
  "Turns notes and findings into clean documents, templates, and checklists that are ready to use.",
);
const financialAnalyst = member(
  "FIN",
  "Alex",
  "Financial Analyst",
  "Finance",
  "Runs the numbers: costs, revenue, returns, and the assumptions behind them, so you can judge whether it adds up.",
);
const researchAnalyst = member(
  "RES",
  "Sarah",
  "Research Analyst",
  "Research",
  "Gathers trustworthy sources, compares what they say, and writes up the findings in plain terms with links to check.",
);
const demoEngineer = member("ENG", "Mike", "Engineer", "Engineering", "Builds a small working demo so the idea can be seen in action.");
const analyst = member(
  "ANA",
  "Sarah",
  "Analyst",
  "Analysis",
  "Breaks what you described into clear questions and works out the first useful answers.",
);

export const TEAM_TEMPLATES: Readonly<Record<PlanIntent, ByLevel<readonly TeamMember[]>>> = {
  developer: {
    expert: [
      executionLead,
      member(
        "ENG",
        "Mike",
        "Senior Implementation Lead",
        "Engineering",
        "Takes the repo, task, or tool work and turns it into shipped code. Owns implementation, tests, and integration details.",
      ),
      member(
        "ARC",
        "Diego",
        "Agent Workflow Architect",
        "Product",
        "Maps the existing work, defines the agent handoffs, and keeps the team focused on the next useful code outcome.",
      ),
      harnessIntegrator,
      verificationReviewer,
    ],
    intermediate: [
      executionLead,
      member(
        "ENG",
        "Mike",
        "Full-Stack Engineer",
        "Engineering",
        "Builds the features in your brief across the front end and the back end. Writes the code, runs the tests, and explains what changed.",
      ),
      harnessIntegrator,
      verificationReviewer,
    ],
    beginner: [
      executionLead,
      member(
        "ENG",
        "Mike",
        "Implementation Engineer",
        "Engineering",
        "Turns your coding goal into small working steps. Writes the code, checks that it runs, and explains plainly what it does.",
      ),
      harnessIntegrator,
      verificationReviewer,
    ],
  },
  software: {
    expert: [
      fullStackEngineer,
      member(
        "PM",
        "Diego",
        "Product Manager",
        "Product",
        "Turns your idea into a clear scope, a short feature list, and the order to build it in. Keeps the build focused on what users need first.",
      ),
      qualityReviewer,
      member(
        "USR",
        "Priya",
        "Usability Researcher",
        "Usability",
        "Walks through the app the way a real user would, finds the confusing steps, and suggests fixes that make it easier to use.",
      ),
    ],
    intermediate: [fullStackEngineer, qualityReviewer],
    beginner: [
      member(
        "ENG",
        "Mike",
        "Engineer",
        "Engineering",
        "Builds your app one working piece at a time, explains each step in plain words, and shows what it does.",
      ),
    ],
  },
  content: {
    expert: [contentStrategist, writerEditor],
    intermediate: [contentStrategist, writerEditor],
    beginner: [
      member("WRT", "Nora", "Writer", "Content", "Gets your ideas onto the page: a simple outline first, then a first draft to react to."),
    ],
  },
  start: {
    expert: [
      member(
        "STR",
        "Theo",
        "Founding Strategist",
        "Strategy",
        "Shapes the business idea into a plan: who it is for, what to offer first, and how to test it quickly. Keeps the team on the few moves that matter.",
      ),
      member(
        "RES",
        "Sarah",
        "Market Researcher",
        "Research",
        "Finds who the customers are, what they pay for today, and which competitors already serve them, with sources to check.",
      ),
      member(
        "ENG",
        "Mike",
        "Founding Engineer",
        "Engineering",
        "Builds the first version of the product fast, keeps it simple to change, and ships something people can try.",
      ),
      member(
        "DES",
        "Maya",
        "Brand Designer",
        "Design",
        "Creates the logo direction, colors, and first visuals so the business looks real from day one.",
      ),
    ],
    intermediate: [
      strategist,
      member(
        "ENG",
        "Mike",
        "Engineer",
        "Engineering",
        "Builds the first working version of the product and keeps it easy to change as the idea sharpens.",
      ),
      member(
        "DES",
        "Maya",
        "Designer",
        "Design",
        "Designs the first look of the business: logo ideas, colors, and the pages or materials people will see.",
      ),
    ],
    beginner: [
      strategist,
      member(
        "BLD",
        "Mike",
        "Builder",
        "Engineering",
        "Makes the first real thing for your idea, such as a simple page, a sign-up form, or a first product, and shows how it works.",
      ),
    ],
  },
  operate: {
    expert: [
      member(
        "OPS",
        "Sarah",
        "Operations Lead",
        "Operations",
        "Runs the day-to-day of your business: workflows, schedules, suppliers, and the small fixes that keep things moving.",
      ),
      member(
        "MKT",
        "Nora",
        "Marketing Operator",
        "Marketing",
        "Runs the campaigns, posts, and emails that bring customers in, and reports what is working.",
      ),
      member(
        "CSS",
        "Liam",
        "Customer Success",
        "Operations",
        "Keeps customers happy after they buy: answers questions, follows up, and spots who might leave.",
      ),
      member(
        "FIN",
        "Alex",
        "Bookkeeper",
        "Finance",
        "Keeps the books in order: income, expenses, invoices, and a clear monthly picture of the numbers.",
      ),
    ],
    intermediate: [
      member(
        "OPS",
        "Sarah",
        "Operations Manager",
        "Operations",
        "Organizes the daily work of your business, keeps tasks on schedule, and flags problems early.",
      ),
      member(
        "MKT",
        "Nora",
        "Marketing",
        "Marketing",
        "Plans and runs the marketing that brings new customers in, and shows which efforts pay off.",
      ),
      member(
        "CSS",
        "Liam",
        "Customer Support",
        "Operations",
        "Answers customer questions, handles requests and complaints, and keeps a record of what customers ask for.",
      ),
    ],
    beginner: [
      member(
        "MGR",
        "Sarah",
        "Manager",
        "Operations",
        "Helps run your business week by week: what to do next, what to follow up on, and what can wait.",
      ),
    ],
  },
  plan: {
    expert: [
      projectCoordinator,
      planResearcher,
      member("DES", "Maya", "Designer", "Design", "Designs the visual pieces of your plan, such as invitations, mood boards, or layouts."),
      member(
        "BUD",
        "Alex",
        "Budget Manager",
        "Finance",
        "Sets the budget, tracks every cost against it, and warns before spending runs over.",
      ),
    ],
    intermediate: [projectCoordinator, planResearcher],
    beginner: [
      member(
        "PCO",
        "Sarah",
        "Coordinator",
        "Operations",
        "Breaks your plan into simple steps with dates and keeps track of what comes next.",
      ),
    ],
  },
  learn: {
    expert: [
      tutor,
      practiceBuilder,
      member(
        "TRK",
        "Liam",
        "Progress Tracker",
        "Operations",
        "Keeps track of what has been covered, where it gets hard, and what to review next.",
      ),
      member(
        "SPC",
        "Maya",
        "Subject Specialist",
        "Research",
        "Goes deep on the subject itself: finds the best sources, answers advanced questions, and corrects misconceptions.",
      ),
    ],
    intermediate: [tutor, practiceBuilder],
    beginner: [tutor],
  },
  design: {
    expert: [
      member(
        "DES",
        "Maya",
        "Brand Designer",
        "Design",
        "Creates the logo, colors, type, and visual style, and delivers files ready to use.",
      ),
      member(
        "BRD",
        "Nora",
        "Brand Strategist",
        "Marketing",
        "Defines what the brand stands for, who it speaks to, and how it should feel, so every design choice has a reason.",
      ),
      copywriter,
    ],
    intermediate: [designer, copywriter],
    beginner: [designer],
  },
  productivity: {
    expert: [businessAnalyst, documentSpecialist],
    intermediate: [businessAnalyst, documentSpecialist],
    beginner: [member("BIZ", "Sarah", "Analyst", "Analysis", "Looks at how things get done today and suggests simple ways to save time.")],
  },
  evaluate: {
    expert: [
      member(
        "RES",
        "Sarah",
        "Market Intelligence Analyst",
        "Research",
        "Sizes the market, maps the competitors, and gathers the evidence on whether this opportunity is worth pursuing.",
      ),
      financialAnalyst,
    ],
    intermediate: [researchAnalyst, financialAnalyst],
    beginner: [researchAnalyst],
  },
  research: { expert: [researchAnalyst], intermediate: [researchAnalyst], beginner: [researchAnalyst] },
  explore: { expert: [researchAnalyst], intermediate: [researchAnalyst], beginner: [researchAnalyst] },
  demo: {
    expert: [researchAnalyst, demoEngineer],
    intermediate: [researchAnalyst, demoEngineer],
    beginner: [researchAnalyst],
  },
  other: { expert: [analyst], intermediate: [analyst], beginner: [analyst] },
};

export const PLAN_INTENTS = Object.keys(TEAM_CAPS) as PlanIntent[];

export function isPlanIntent(value: string | undefined): value is PlanIntent {
  return value !== undefined && Object.hasOwn(TEAM_CAPS, value);
}
