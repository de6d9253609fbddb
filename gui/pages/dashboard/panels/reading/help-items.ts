// The help panel's list: what each part of the Control Room is for, in the order shown.

export interface HelpItem {
  title: string;
  desc: string;
}

const OWNER = "<owner>";

const ITEMS: readonly HelpItem[] = [
  { title: "Home", desc: "Your live dashboard. What's happening right now: who's working, what's running, the factory floor at a glance." },
  { title: "Catch me up", desc: "Mirel's briefing since you last checked in. What happened, what landed, what changed, what needs you." },
  {
    title: "ZELK Live",
    desc: "Team updates: Mirel coordination, handoffs, assumptions, replies, completed work, and decisions that need you.",
  },
  { title: "Channel", desc: "Full communication log. All messages filtered by type: decisions, drift alerts, memory events, approvals." },
  {
    title: "Threads",
    desc: "Archived conversations. Past exchanges between you and agents, and between agents. Searchable history, not real-time.",
  },
  { title: "Team", desc: "Your full agent roster. Roles, health scores, connected sources, status. Add or remove team members here." },
  { title: "Org Chart", desc: `${OWNER} at top, managers below, reports underneath. Printable with your project name.` },
  {
    title: "Bench",
    desc: "Your import staging area. Scan connected tools, pick existing AI sessions, and ZELK gives each one an identity and health check. They wait here until you add them to a team or start a new project.",
  },
  { title: "Skills", desc: "Connected capabilities across your AI accounts. Manage which skills are assigned to which agent." },
  {
    title: "Project Vault",
    desc: "Your project's deliverable repository. Every file your team produces, auto-versioned. Browse, compare versions, restore old ones.",
  },
  { title: "Constitution", desc: "Behavioral rules your team operates by. Scope boundaries, guardrails, what agents can do autonomously." },
  {
    title: "ULVEK",
    desc: "The Trust Layer for Autonomous Systems: content-blind behavioral intelligence, drift detection, and mathematically signed actions. Six factors, zero content access.",
  },
  {
    title: "Agent Health",
    desc: "Health dashboard for every agent. Scores, observation reports, degradation trends. Trigger manual swaps here.",
  },
  { title: "Settings", desc: "System configuration. Thresholds, notification preferences, auto-swap toggle, budget caps." },
  {
    title: "Token Usage",
    desc: "Model usage for setup boosts and team work. Shows source share, purpose, access path, and total token counts.",
  },
  {
    title: "Manage on the Go",
    desc: "Run your team from your phone. Telegram, Slack, Discord, and WhatsApp: approve decisions, get drift alerts, check status, and talk to your agents without opening the dashboard. Full remote control.",
  },
  {
    title: "Integrations",
    desc: "Connect external tools: deploy to Vercel, push to GitHub, sync with Slack, Shopify, Notion, Figma, Stripe, and more. Your agents use connected tools within their scope, verified by ZELK.",
  },
  {
    title: "Health Sparkline",
    desc: "The small chart next to each agent's health score. It shows the rolling history of their health over time, up to 60 observations. A flat line means stable. A downward slope means the agent is degrading and may need a swap. This is how you spot trouble before the number goes critical.",
  },
  {
    title: "My Inbox",
    desc: "Actionable items from your team. Review requests, approval queues, alerts. Items persist until you act on them. Mirel tracks completion and resurfaces anything you dismiss without finishing.",
  },
  { title: "Prompt Bar", desc: "Talk to anyone. Select a team member or broadcast to everyone. Mirel routes your messages intelligently." },
];

/** The help list with the owner's label in place. */
export function helpItems(ownerLabel: string): HelpItem[] {
  return ITEMS.map((item) => ({ ...item, desc: item.desc.replace(OWNER, () => ownerLabel) }));
}

export const HELP_ITEMS = ITEMS;
