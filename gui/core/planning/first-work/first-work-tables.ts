import type { ExpertiseLevel, RoleCategory } from "../records";

// Texts of the first work of a planned team. "<subject>" stands for the project's domain.

export const SUBJECT = "<subject>";

/** First task summary: the first rule that fits the agent's role, title, the level and intent. */
export interface SummaryRule {
  role: RoleCategory;
  titleHas?: readonly string[];
  level?: ExpertiseLevel;
  intent?: string;
  summary: string;
}

export const SUMMARY_RULES: readonly SummaryRule[] = [
  { role: "Operations", level: "beginner", summary: "Preparing your project plan and first steps" },
  { role: "Operations", summary: "Getting the team organized and starting the work" },
  { role: "Research", titleHas: ["Cryptonaut"], summary: "Mapping crypto market signals and source trail for <subject>" },
  {
    role: "Research",
    titleHas: ["Real Estate"],
    summary: "Comparing property comps, neighborhood signals, and practical risks for <subject>",
  },
  { role: "Research", level: "beginner", summary: "Preparing a simple starter report on <subject>" },
  { role: "Research", level: "intermediate", summary: "Gathering first findings on <subject>" },
  { role: "Research", level: "expert", summary: "Building the source list and research plan for <subject>" },
  { role: "Engineering", titleHas: ["Game Developer"], summary: "Setting up the first playable prototype for <subject>" },
  { role: "Engineering", titleHas: ["Website Builder"], summary: "Laying out the first working site structure for <subject>" },
  {
    role: "Engineering",
    titleHas: ["ML", "Machine Learning"],
    summary: "Setting up model pipeline and data preprocessing for <subject>",
  },
  { role: "Engineering", titleHas: ["DevOps"], summary: "Provisioning infrastructure and CI/CD pipeline" },
  {
    role: "Engineering",
    intent: "developer",
    level: "beginner",
    summary: "Turning your coding goal into the first working task",
  },
  {
    role: "Engineering",
    intent: "developer",
    level: "intermediate",
    summary: "Connecting the work and starting the first implementation pass",
  },
  {
    role: "Engineering",
    intent: "developer",
    level: "expert",
    summary: "Mapping the repo, harness, dependencies, and first implementation path",
  },
  { role: "Engineering", intent: "software", level: "beginner", summary: "Getting your app started - setting up the basics" },
  {
    role: "Engineering",
    intent: "software",
    level: "intermediate",
    summary: "Setting up the project foundation and initial structure",
  },
  {
    role: "Engineering",
    intent: "software",
    level: "expert",
    summary: "Scaffolding project architecture, dependencies, and build pipeline",
  },
  { role: "Engineering", summary: "Building initial prototype" },
  { role: "Finance", level: "beginner", summary: "Estimating costs, options, and practical tradeoffs for <subject>" },
  { role: "Finance", summary: "Building initial financial model for <subject>" },
  { role: "Analysis", level: "beginner", summary: "Organizing the first findings on <subject>" },
  { role: "Analysis", titleHas: ["Market"], summary: "Scanning market data and competitor positions for <subject>" },
  { role: "Analysis", titleHas: ["Quant"], summary: "Building quantitative framework for <subject>" },
  { role: "Analysis", summary: "Running initial analysis on <subject>" },
  { role: "Content", level: "beginner", summary: "Preparing the first draft structure" },
  { role: "Content", summary: "Drafting content strategy and structure for <subject>" },
  { role: "Editorial", summary: "Drafting the first version" },
  { role: "Quality", summary: "Defining verification criteria and quality checkpoints" },
  { role: "Product", level: "beginner", summary: "Outlining what to build first" },
  { role: "Product", summary: "Outlining the product and first build steps" },
  { role: "Design", titleHas: ["Flyer Designer"], summary: "Designing the first shareable flyer concept" },
  { role: "Design", level: "beginner", summary: "Sketching the first design concepts" },
  { role: "Design", summary: "Creating first design options" },
  { role: "Marketing", summary: "Finding ways to reach the right people for <subject>" },
  { role: "Legal", summary: "Researching requirements for <subject>" },
  { role: "Data", summary: "Setting up data pipeline and initial dashboard for <subject>" },
  { role: "Infrastructure", summary: "Provisioning infrastructure and CI/CD pipeline" },
  { role: "Delivery", summary: "Preparing the final format" },
];

export const DEFAULT_SUMMARY = "Starting initial work on <subject>";

/** Estimated time to the first output, by role; `expert` where experts take longer. */
export const ETA_RULES: readonly { roles: readonly RoleCategory[]; expert?: string; other: string }[] = [
  { roles: ["Operations"], other: "ETA 2m" },
  { roles: ["Research"], expert: "ETA 25m", other: "ETA 15m" },
  { roles: ["Engineering"], expert: "ETA 18m", other: "ETA 10m" },
  { roles: ["Finance", "Analysis"], expert: "ETA 20m", other: "ETA 12m" },
  { roles: ["Content"], expert: "ETA 15m", other: "ETA 8m" },
  { roles: ["Editorial", "Quality"], other: "ETA 10m" },
  { roles: ["Product"], other: "ETA 18m" },
  { roles: ["Design", "Marketing", "Data"], other: "ETA 15m" },
  { roles: ["Legal"], other: "ETA 20m" },
  { roles: ["Infrastructure"], other: "ETA 12m" },
  { roles: ["Delivery"], other: "ETA 8m" },
];

export const DEFAULT_ETA = "ETA 10m";

/** A brief of fewer words than this gets a first decision. */
export const DECISION_WORD_LIMIT = 8;

/** Whole briefs (any case) that get a first decision whatever their length. */
export const DECISION_WHOLE_TEXTS: readonly string[] = [
  "crypto",
  "stock",
  "stocks",
  "stock market",
  "mutual fund",
  "mutual funds",
  "etf",
  "etfs",
  "game",
  "flyer",
  "website",
  "app",
];

/** The first decision: the first row whose terms (plain substrings) or intents fit. */
export interface DecisionRow {
  terms?: readonly string[];
  intents?: readonly string[];
  proposal: string;
  context: string;
  labels: readonly [string, string, string];
}

export const DECISION_ROWS: readonly DecisionRow[] = [
  {
    terms: ["make money online", "money online", "earn online", "online income", "side hustle"],
    proposal: "Pick a starting point.",
    context: "This idea can go a few ways. Pick the closest one and ZELK will start there.",
    labels: ["Business I already have", "New idea to explore", "Content to create"],
  },
  {
    intents: ["developer"],
    proposal: "Pick what ZELK should take over first.",
    context: "ZELK can start with the repo, the harness setup, or the first coding task.",
    labels: ["Repo or PR", "Harness setup", "Bug or backlog"],
  },
  {
    terms: ["game", "roblox", "minecraft", "unity", "unreal", "godot"],
    proposal: "Pick the first build direction.",
    context: "Mike is preparing the first playable version. Pick the closest direction.",
    labels: ["Arcade or action", "Story or puzzle", "Not sure yet"],
  },
  {
    intents: ["software"],
    proposal: "Pick the first build direction.",
    context: "Pick the shape that fits best so ZELK can start with the right target.",
    labels: ["App or tool", "Website or store", "Game"],
  },
  {
    terms: ["crypto", "stock", "mutual fund", "index fund", "etf", "market"],
    intents: ["research", "evaluate"],
    proposal: "Pick the research angle.",
    context: "Pick the angle that sounds closest to what you want.",
    labels: ["Beginner overview", "Market signals", "Risks and tradeoffs"],
  },
  {
    terms: ["flyer", "poster", "logo", "brand", "visual"],
    intents: ["design"],
    proposal: "Pick a visual style.",
    context: "Maya is starting the first design pass. Pick the style that feels closest.",
    labels: ["Clean and simple", "Bold and fun", "Not sure yet"],
  },
  {
    intents: ["content"],
    proposal: "Pick the format.",
    context: "Pick the closest format for the first draft.",
    labels: ["Short post", "Long article", "Story or script"],
  },
  {
    intents: ["plan"],
    proposal: "Pick what matters first.",
    context: "ZELK can start with the timeline, the budget, or the options.",
    labels: ["Timeline", "Budget", "Options"],
  },
  {
    intents: ["learn"],
    proposal: "Pick your learning pace.",
    context: "Theo is preparing the first lesson. Pick the pace that fits best.",
    labels: ["Teach me slowly", "Give me practice", "Go deeper"],
  },
  {
    proposal: "Pick the first direction.",
    context: "Pick the closest direction so ZELK can make the next step useful.",
    labels: ["Build a deliverable", "Research first", "Choose a direction"],
  },
];

export const FIRST_WORK_TEXTS = {
  started: (n: number) => `Project started. ${n} helpers are ready.`,
  leadPosted:
    "I posted the first task list. I’m coordinating the handoffs so every teammate knows who owns what and what they need from each other.",
  startWithHandoff: (leadName: string, summary: string, nextName: string) =>
    `@${leadName} I’m starting ${summary}. @${nextName} I’ll send you what you need so your part lines up with mine.`,
  startAlone: (leadName: string, summary: string) => `@${leadName} I’m starting ${summary} and will report the first useful output here.`,
  gotIt: (firstName: string) => `@${firstName} got it. I’ll build from your handoff and flag anything that blocks the task list.`,
  safety: (n: number) => `Safety checks are on for ${n} helpers. Health starts at 100.`,
  inboxWait: "I’ll keep the team moving while that choice waits in your inbox. If it affects scope, I’ll bring it back to you clearly.",
};
