// Built-in texts of the "ZELK Live" preview panel.

import type { StepId } from "../wizard/steps";

export interface PreviewAgent {
  initials: string;
  name: string;
  title: string;
  role: string;
  jd: string;
  harness: string;
  isCoS?: boolean;
}

export const PREVIEW_MIREL: PreviewAgent = {
  initials: "M",
  name: "Mirel",
  title: "Chief of Staff",
  role: "chief-of-staff",
  jd: "Keeps the team moving and brings decisions back to the operator.",
  harness: "ZELK",
  isCoS: true,
};

const member = (name: string, title: string, role: string, harness: string, jd: string): PreviewAgent => ({
  initials: name[0],
  name,
  title,
  role,
  jd,
  harness,
});

export const DEFAULT_TEAMS: Record<"standard" | "developer", readonly PreviewAgent[]> = {
  standard: [
    PREVIEW_MIREL,
    member("Nova", "Researcher", "researcher", "ChatGPT/OpenAI", "Finds context and turns it into useful notes."),
    member("Sage", "Builder", "builder", "Claude Code", "Turns approved tasks into working output."),
  ],
  developer: [
    PREVIEW_MIREL,
    member("Atlas", "Engineer", "engineer", "Claude Code", "Verifies code before handoff."),
    member("Cora", "Editor", "editor", "Cursor", "Works inside the active code harness."),
    member("Nova", "Researcher", "researcher", "ChatGPT/OpenAI", "Supplies context without becoming the coordinator."),
  ],
};

/** Names that never show in the preview. */
export const HIDDEN_NAMES: ReadonlySet<string> = new Set(["ulvek", "zelk", "bench", "colonel", "steward"]);

export interface PanelCopy {
  title: string;
  copy: string;
  action: string;
}

export const DEVELOPER_CONNECTIONS_COPY: PanelCopy = {
  title: "Developer fast lane.",
  copy: "Bring tools, keys, repos, skills, and active work. ZELK turns them into one operating team.",
  action: "First tasks start after setup.",
};

export const DEVELOPER_OTHER_COPY: PanelCopy = {
  title: "What changes after setup.",
  copy: "One operating layer for the tools you already use. No coordinator LLM tax.",
  action: "Tokens go to actual work.",
};

export const STEP_COPY: Partial<Record<StepId, PanelCopy>> = {
  intent: {
    title: "Pick a path. See the team form.",
    copy: "The choice only starts the run. The team gets sharper as you tell ZELK what you want.",
    action: "ZELK starts shaping the first team.",
  },
  "tell-us-more": {
    title: "Your words become the first team.",
    copy: "ZELK uses the brief to form roles, job descriptions, first tasks, and the first ZELK Live handoff.",
    action: "The setup booster is active here.",
  },
  "project-name": {
    title: "The work gets a home.",
    copy: "The project name follows the team, memory, tasks, deliverables, and dashboard.",
    action: "Memory starts organized.",
  },
  "your-role": {
    title: "Mirel learns how to talk to you.",
    copy: "The Chief of Staff brings work back in the language and level of detail that fits you.",
    action: "You stay in command.",
  },
  "operating-style": {
    title: "Choose your operating posture.",
    copy: "Stay close to the team or command by exception. You can change it later.",
    action: "Decisions, blockers, and deliverables come back cleanly.",
  },
  connections: {
    title: "Starter power now. Tools later.",
    copy: "ZELK can begin immediately and still let you connect the tools you already use.",
    action: "Harnesses join one operating layer.",
  },
  "team-proposal": {
    title: "This is what opens in Control Room.",
    copy: "The agents you approve appear with health, tasks, memory, bench roles, and ZELK Live.",
    action: "The dashboard is not a black box.",
  },
};

export const OTHER_STEP_COPY: PanelCopy = {
  title: "On the other side of setup.",
  copy: "Named agents start talking, Mirel keeps the run moving, and the Control Room shows what is happening.",
  action: "First useful tasks appear in Control Room.",
};

export const PET_CARE_TEAM_COPY: PanelCopy = {
  title: "The team is getting ready.",
  copy: "Mirel is lining up the first jobs so the pet-care plan can start moving as soon as you approve the team.",
  action: "Start work to open Control Room.",
};

/** What the second speaker says on an ordinary step. */
export const STEP_LINES: Partial<Record<StepId, string>> = {
  intent: "Pick a path and ZELK starts shaping the first team.",
  "tell-us-more": "More detail sharpens roles, tasks, and the first handoff.",
  "project-name": "The run gets a home before the first work starts.",
  "your-role": "Mirel learns who owns decisions and what to bring back.",
  "operating-style": "ZELK tunes how close you want to stay to the work.",
  connections: "The tools you choose become part of one operating layer.",
  "team-proposal": "The team you approve is the team that appears in Control Room.",
};

export const OTHER_STEP_LINE = "Setup turns into visible work on the other side.";
