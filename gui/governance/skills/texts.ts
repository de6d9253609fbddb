// The Skills page's fixed texts.

export const SKILLS_FRAME = {
  eyebrow: "// skills",
  title: "Extend what your team can do - safely.",
  subtitle:
    "Mirel attaches real connected tools to the right roles, writes assignments locally, and keeps proof around every activation. Nothing here is invented by the dashboard.",
} as const;

export const SAFETY_POINTS: readonly { title: string; text: string }[] = [
  { title: "Connected Tools", text: "ZELK only lists capabilities reported by a connected local app or provider adapter." },
  { title: "Mirel Confirms", text: "Mirel checks skill fit against the agent's active job description before the role uses it." },
  { title: "ZELK Enforces", text: "Every assignment is written locally and every use stays inside the audit and health surfaces." },
];

export const SKILLS_TEXTS = {
  safetyTitle: "How ZELK keeps skills safe",
  connectionTitle: "Connection, not invention.",
  connection: "The dashboard shows connected tools and signed assignments. If a tool has not reported in yet, this page stays empty.",
  teamTitle: "Your team's skills",
  noTeam: "No team is online yet.",
  noSkills: "no skills assigned",
  noTools: "No tools assigned. Connected tools appear below after they report in.",
  sourcePending: "source pending",
  detailPending: "Assignment exists; tool detail is pending.",
  libraryTitle: "Available tool library",
  search: "Search skills...",
  noLibrary: "No tools connected yet. Tools appear here after a connected app or provider reports them.",
  noMatch: "No skills match your search.",
  noDescription: "Connected tool reported no additional description yet.",
  runtimeTitle: "Runtime checked.",
  runtime: "Assignments are local session state. ZELK observes behavior and audit proof around use, not private content.",
  whyTitle: "Why assignments stay local",
  why: "Tools are execution surfaces. ZELK stores assignments in the local session, ties them to the active role, and watches behavior without turning private content into dashboard copy.",
} as const;
