// The constitution page's fixed texts: the advisor's own lines, the three explanations and
// each section card's description and locked-field reason.

export const ADVISOR_TEXTS = {
  greeting:
    "I'm your Constitution Advisor. I can explain any section in plain English, help you understand what you can and can't change, and walk you through amendments. Ask me anything.",
  notLoaded: "I can't reach the live constitution yet. The signed rules were not changed.",
  noWritePath:
    "That setting is represented in this dashboard, but the live constitution does not expose a write path for it. I left the signed constitution unchanged.",
  failed: "ZELK could not apply that amendment. The signed constitution was not changed.",
  authorized: (version: number, description: string) =>
    `Amendment authorized. The constitution is now v${version}. "${description}" is in effect and has been signed by ZELK.`,
  barHint: "Ask me anything about the rules, or tell me what you'd like to change.",
  placeholder: "Ask about the constitution, or describe a change you'd like to make...",
} as const;

export const EXPLANATIONS: readonly { title: string; text: string }[] = [
  {
    title: "What is this?",
    text: "Your project is a quorvant of autonomous agents. Like any organization, it needs rules. The constitution defines those rules — how agents talk to each other, what they're allowed to do, and when they need to ask you for permission. Without it, agents would have no boundaries. With it, you can step away and know everything stays on track.",
  },
  {
    title: "Why does it matter?",
    text: "Every rule here is enforced in real time. If an agent tries to do something outside their scope, it gets blocked — not after the fact, but in the moment. Every change to these rules is versioned and signed, so you always have a complete record of what the rules were at any point in time. No tampering. No ambiguity.",
  },
];

/** "Who can change it?" holds the edit icon between its two parts. */
export const WHO_CAN_CHANGE = {
  title: "Who can change it?",
  before: "Only you, the CEO. Agents cannot modify the constitution. Some fields you can tune — look for the",
  after:
    "icon. Other fields are locked by the system. Your Constitution Advisor is at the bottom of this page — ask anything and he'll walk you through changes.",
} as const;

export const SECTION_TEXTS = {
  project: {
    title: "Project",
    description:
      "Your project and its structure. The topology determines how agents are organized — who reports to whom and how decisions flow.",
    reason:
      "Project settings are set during project creation and define the fundamental structure of your team. Changing the topology mid-project would break the chain of command, reassign reporting relationships, and invalidate scope boundaries. Like changing the architecture of a building after it's built, you'd need to start a new project instead.",
  },
  integrity: {
    title: "Integrity",
    description:
      'Every version of the constitution is signed and chained to the previous one. This means no rule can be changed without a record. If anyone asks "who authorized that?" — the answer is here.',
    note: "Content-blind health checks. ULVEK watches work patterns without turning private content into dashboard copy.",
    reason:
      "These fields protect the trust chain that makes every other rule enforceable. Changing them would be like editing the kernel of an operating system — the entire security model depends on them being immutable. If the hash algorithm or signature chain could be modified, there would be no way to prove that rules haven't been tampered with.",
  },
  communication: {
    title: "Communication",
    description:
      "How your agents talk to each other. Messages are routed through Mirel — no agent can interrupt another directly or contact you without going through the chain of command.",
    note: "All messages pass through Mirel. No agent contacts you directly.",
  },
  authority: {
    title: "Authority",
    description:
      "Determines what agents can decide on their own and what needs your sign-off. Routine work flows automatically. Anything that changes direction requires you.",
    notes: [
      "Mirel handles routine operational decisions — task assignment, scheduling, internal routing. Anything that changes scope, touches external systems, or could affect your project direction requires your approval.",
      "All agents operate within their connected source allowance. If a source hits a rate limit, work pauses automatically and pending work stays queued. Technical teams can review details from Token Usage.",
    ],
    reason: [
      "Commitment detection is a core safety feature. It automatically identifies when an agent is about to do something that could have real consequences — changing scope, contacting external systems, or affecting your project direction. Disabling it would mean agents could make binding decisions without your knowledge.",
      "This ensures you stay in control. Agents can handle routine work autonomously, but anything that changes direction must come through you. Removing this would give agents unrestricted authority — and that's not what ZELK is built for.",
    ].join("\n\n"),
  },
  escalation: {
    title: "Escalation",
    description:
      "What happens when something goes wrong. If agents get stuck in a loop or overstep their authority, the system escalates to Mirel first, then to you. No issue sits unresolved.",
    note: "If Mirel cannot resolve in 2 rounds, you are pinged via Telegram.",
  },
  operational: {
    title: "Operational",
    description:
      "Day-to-day operating rules. How long conversations can sit idle before being flagged, how many can run at once, and whether agents inherit memory when one is swapped out.",
  },
  scope: {
    title: "Scope boundaries",
    description:
      "Every agent has a lane. Their job description defines what they can and cannot do, and ZELK enforces it in real time. If an agent tries to step outside their role, the action is blocked immediately. To change an agent's scope, edit their job description from their agent detail view.",
  },
  history: {
    title: "Amendment history",
    description: "Every change to the constitution is versioned, signed, and appended to the hash chain. The full history is immutable.",
  },
} as const;

export const PERMITTED_INTENTS: readonly string[] = [
  "request_review",
  "share_update",
  "escalate",
  "delegate",
  "ask_clarification",
  "file_report",
  "peer_alert",
];
