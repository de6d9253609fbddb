// The trust centre's fixed texts: the signal hints, the overview's tiles and capability cards,
// the key concepts, the notes of the focused views and the content-blind explainer.

import type { Thresholds } from "./trust-values";

export type TrustFocus = "observed" | "signed" | "content-blind" | "autoswap" | "critical" | "health";

/** What each signal measures: the short hint (critical view) and the long one (breakdown). */
export const SIGNAL_HINTS: Readonly<Record<string, { short: string; long: string }>> = {
  "Action Distribution": {
    short: "How varied the agent's actions are. A high score means the agent is stuck in a narrow loop.",
    long: "How varied the agent's actions are. A healthy agent uses a mix of tools and approaches. A high score means the agent is stuck in a narrow loop, doing the same type of action over and over.",
  },
  "Timing Regularity": {
    short: "How predictable the agent's timing has become. Healthy agents vary naturally.",
    long: "How predictable the agent's response timing has become. Healthy agents vary naturally. When timing becomes too regular or erratic, it signals the agent is either stuck in a pattern or struggling to process.",
  },
  "Sequence Deviation": {
    short: "How much the agent's action sequences have changed from its patterns.",
    long: "How much the agent's action sequences have changed from its established patterns. A high score means the agent is doing things in a different order than it normally would, a sign of confusion or degraded reasoning.",
  },
  "Velocity Change": {
    short: "How much the agent's work speed has shifted from its baseline.",
    long: "How much the agent's work speed has shifted. A sudden slowdown often means the agent is hitting context limits. A sudden speedup can mean it's cutting corners or skipping steps.",
  },
  "Entropy Decay": {
    short: "How predictable the agent's output has become. Low entropy means repetitive.",
    long: "How predictable the agent's output has become. Healthy agents produce varied, contextual responses. When entropy decays, the agent is generating increasingly repetitive or templated output, a sign of degradation.",
  },
  "Receipt Verification": {
    short:
      "Whether completed actions match their receipts. High means the agent claims to finish work that doesn't match what was actually produced.",
    long: "Whether completed actions match their receipts. High means the agent claims to finish work that doesn't match what was actually produced.",
  },
};

export const SIGNAL_BREAKDOWN_TEXT =
  "ULVEK tracks six behavioral signals for every agent. Each signal is scored 0 to 1, where lower is healthier. When a signal crosses 0.40 it's flagged as elevated. Above 0.60 is critical. These aren't opinions, they're mathematical measurements of how the agent's behavior has changed from its established baseline.";

/** Where an overview tile leads: a focus, or the scope log further down the page. */
export type TileTarget = { focus: TrustFocus } | { scrollTo: string };

export type TileFigure = "observed" | "observations" | "signed" | "violations" | "alerts";

export interface OverviewTile {
  label: string;
  figure: TileFigure;
  /** Red when the figure is above zero. */
  accent: boolean;
  target: TileTarget;
  tip: string;
  /** The tip when the figure is zero, where it differs. */
  tipWhenZero?: string;
}

export const OVERVIEW_TILES: readonly OverviewTile[] = [
  {
    label: "Agents Observed",
    figure: "observed",
    accent: false,
    target: { focus: "observed" },
    tip: "Click to see what 'observed' means and which agents are under observation.",
  },
  {
    label: "Total Observations",
    figure: "observations",
    accent: false,
    target: { focus: "observed" },
    tip: "Total behavioral checks run. Click to see observation details.",
  },
  {
    label: "Actions Signed",
    figure: "signed",
    accent: false,
    target: { focus: "signed" },
    tip: "Every action is mathematically signed. Click to see the signing log.",
  },
  {
    label: "Hash Verifications",
    figure: "signed",
    accent: false,
    target: { focus: "signed" },
    tip: "Click to see hash verification details.",
  },
  {
    label: "Scope Violations",
    figure: "violations",
    accent: true,
    target: { scrollTo: "ulvek-scope-log" },
    tip: "Times an agent acted outside its job description. Click to see details.",
  },
  {
    label: "Active Alerts",
    figure: "alerts",
    accent: true,
    target: { focus: "autoswap" },
    tip: "Agents showing concerning behavior. Click to see auto-swap status.",
    tipWhenZero: "All clear.",
  },
];

export interface CapabilityCard {
  id: string;
  label: string;
  fallback: string;
}

export const CAPABILITY_CARDS: readonly CapabilityCard[] = [
  {
    id: "content_blind",
    label: "Behavioral Baseline",
    fallback:
      "Comparing current actions against each agent's established behavior patterns. Every action is scored against the agent's historical norm.",
  },
  {
    id: "high_risk_gate",
    label: "Scope Adherence",
    fallback: "Verifying agents stay within their job description boundaries. Actions outside scope are flagged immediately and logged.",
  },
  {
    id: "signed_receipts",
    label: "Hash Verification",
    fallback:
      "Every action is signed against the agent's active JD hash, a mathematical fingerprint proving the action was authorized under current rules.",
  },
  {
    id: "drift_detection",
    label: "Drift Detection",
    fallback:
      "Watching action-pattern changes, repeated sequences, scope pressure, and receipt anomalies. Identifies behavioral degradation before it becomes trusted work.",
  },
];

export interface KeyConcept {
  question: string;
  answer: string;
  focus: TrustFocus;
}

export const KEY_CONCEPTS: readonly KeyConcept[] = [
  {
    question: "What is ULVEK?",
    focus: "content-blind",
    answer:
      "The content-blind trust layer for autonomous systems. Built for mission-critical applications. Six patents. Click to learn more.",
  },
  {
    question: "What is health?",
    focus: "health",
    answer: "Every agent starts at 100. ULVEK measures six behavioral signals continuously. When signals degrade, health drops.",
  },
  {
    question: 'What does "observed" mean?',
    focus: "observed",
    answer: "Continuous real-time behavioral observation of every agent. Every action, every time, with no gaps.",
  },
  {
    question: 'What does "signed" mean?',
    focus: "signed",
    answer: "Every action gets a mathematical fingerprint chained to every previous action. Tamper-proof audit trail.",
  },
  {
    question: "What is auto-swap?",
    focus: "autoswap",
    answer: "Automatic agent replacement when health degrades below your threshold. All memory and work history preserved.",
  },
  {
    question: 'What does "critical" mean?',
    focus: "critical",
    answer: "An agent whose health has dropped below the safe threshold. Behavioral signals show degradation that needs immediate action.",
  },
  {
    question: "What are the six behavioral signals?",
    focus: "content-blind",
    answer: "Action distribution, timing regularity, sequence deviation, velocity change, entropy decay, and receipt verification.",
  },
  {
    question: "What is the hash chain?",
    focus: "signed",
    answer: "A SHA-256 chain where each action's signature depends on the previous one. If any record is altered, the chain breaks.",
  },
  {
    question: "What is zero-knowledge verification?",
    focus: "content-blind",
    answer:
      "ULVEK proves an agent is behaving correctly without ever seeing what the agent is working on. Behavior and action, not access.",
  },
  {
    question: "Why is ULVEK trustless?",
    focus: "content-blind",
    answer: "You do not need to trust ULVEK. Everything is mathematically signed. You can verify every claim independently.",
  },
];

// ---- notes of the focused views -----------------------------------------------------------

export const SIGNED_LOG_NOTE = "ULVEK stamps actions with mathematical proof so the work history can be verified later.";

export const PEER_REPORTING_NOTE = "Agents can flag unusual peer behavior as another data point for ULVEK.";

export const OBSERVED_NOTE =
  "An observed agent has ULVEK watching how it works: which kinds of actions it takes, how often, whether they fit its job description and whether each one left a receipt. It does not read the work itself. Totals stay low while a run has just started.";

export const SIGNED_NOTE =
  "Like a notary's stamp: each action gets a fingerprint tied to the agent's current job description and to the action before it. If a record is changed later, the chain no longer matches.";

export function autoswapNote(settings: Pick<Thresholds, "swapThreshold">): string {
  return `When an agent's health falls below the swap threshold (${settings.swapThreshold}), ULVEK can replace it with a fresh instance on a different harness that takes over its memory, context and history. Settings decides whether that happens automatically or only raises an alert.`;
}

export function healthNote(settings: Thresholds): string {
  return `Each agent has a score from 0 to 100, built from six behavioral signals. The organization score is the plain average of every agent's score. 85+ is healthy, ${settings.alertThreshold} to 84 needs watching, and below ${settings.swapThreshold} triggers auto-swap when enabled.`;
}

export const HEALTH_CLOSING =
  "The six signals are action distribution, timing regularity, sequence deviation, velocity change, entropy decay and receipt verification. The organization score is the average of the agents' scores; click any agent to open its profile.";

// ---- the content-blind explainer ----------------------------------------------------------

export interface ExplainerCard {
  title: string;
  text: string;
}

export const CONTENT_BLIND = {
  statement: "ULVEK is the trust layer for autonomous systems.",
  paragraphs: [
    "It was built for safety-critical settings, where an autonomous system has to keep behaving as intended and someone has to be able to check that it did.",
    "Here it does the same for your AI team, independently of the agents and in a form you can verify yourself.",
  ],
  refrain: "Not a gateway. Not a firewall. Not a policy engine. A trust layer.",
  analogy: "Think of ULVEK like HTTPS or Wi-Fi for autonomous work.",
  analogyDetail: "It works in the background; what you see is whether the work can be trusted.",
  principles: [
    { title: "Behavioral Intelligence", text: "Scores how each agent behaves against its own history, not what it produces." },
    { title: "Content-Blind", text: "Reads action types and timing, never the text of the work." },
    { title: "Trustless", text: "Records are signed, so you can check them instead of taking ULVEK's word." },
    { title: "Six Patents", text: "The approach behind the six behavioral signals is covered by six patents." },
  ] satisfies ExplainerCard[],
  sidecarBefore:
    "ULVEK sits outside the agents' runtime, as a sidecar. It needs no access to their files, messages or accounts: it judges ",
  sidecarEmphasis: "behavior and action",
  sidecarAfter: ", what kind of step an agent took, when, and whether it fit the job description.",
  howItWorks: [
    { title: "Sidecar Architecture", text: "Runs beside the agents rather than inside them and reads the receipts they file." },
    {
      title: "Six Behavioral Factors",
      text: "Action distribution, timing regularity, sequence deviation, velocity change, entropy decay and receipt verification, each scored from 0 to 1.",
    },
    {
      title: "Zero-Knowledge Verification",
      text: "Checks that an agent behaves as expected from the shape of its actions, without seeing what it works on.",
    },
  ] satisfies ExplainerCard[],
  sees: [
    "Action type (write, read, search, call, move, pick, place)",
    "Timing between actions",
    "Whether action matched job description",
    "Sequence and pattern of actions",
    "Response speed and consistency",
    "Receipt verification against completed work",
  ],
  neverSees: [
    "Text content of any kind",
    "Documents, emails, messages",
    "Code, designs, creative work",
    "Customer data or PII",
    "Package contents or manifests",
    "Sensor payloads or camera feeds",
  ],
} as const;
