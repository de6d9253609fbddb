// What the preview panel shows: its team row, live lines, title/copy/action and proof
// items, from the step, the track, the team and the kept preview reply.

import { domainContextOf, isPetCareBeginner, needsBeginnerGuide } from "../../core/planning/planner";
import type { PreviewLine, PreviewReply, PreviewRole } from "../wizard/state";
import type { StepId } from "../wizard/steps";
import {
  DEFAULT_TEAMS,
  DEVELOPER_CONNECTIONS_COPY,
  DEVELOPER_OTHER_COPY,
  HIDDEN_NAMES,
  OTHER_STEP_COPY,
  OTHER_STEP_LINE,
  PET_CARE_TEAM_COPY,
  PREVIEW_MIREL,
  STEP_COPY,
  STEP_LINES,
  type PanelCopy,
  type PreviewAgent,
} from "./preview-tables";

export interface PreviewInput {
  step: StepId;
  intent?: string;
  team: readonly PreviewAgent[];
  projectName: string;
  detail: string;
  userName: string;
  preview?: PreviewReply;
}

const MAX_SHOWN = 4;

function isHidden(name: string): boolean {
  return HIDDEN_NAMES.has(name.trim().toLowerCase());
}

function isChief(agent: PreviewAgent): boolean {
  return agent.isCoS === true || agent.name === "Mirel";
}

export function initialsOf(name: string, position: number): string {
  const letters = name
    .split(/\s+/)
    .map((word) => word.replace(/[^\p{L}]/gu, "")[0] ?? "")
    .join("")
    .slice(0, 3)
    .toUpperCase();
  return letters || `P${position}`;
}

export function previewAgentsFrom(roles: readonly PreviewRole[]): PreviewAgent[] {
  return roles.map((r, i) => ({
    initials: initialsOf(r.name, i + 1),
    name: r.name,
    title: r.title,
    role: r.role,
    jd: `${r.title} preview for ${r.role}.`,
    harness: r.harness,
    isCoS: r.name === "Mirel" || r.title === "Chief of Staff",
  }));
}

function developer(input: PreviewInput): boolean {
  return input.intent === "developer";
}

/** The team row: hidden (empty) on the standard track's team step. */
export function previewTeam(input: PreviewInput): PreviewAgent[] {
  if (!developer(input) && input.step === "team-proposal") return [];
  const fromReply = input.preview?.roles.length ? previewAgentsFrom(input.preview.roles) : [];
  const base =
    fromReply.length > 0
      ? fromReply
      : input.team.length > 0
        ? [...input.team]
        : [...DEFAULT_TEAMS[developer(input) ? "developer" : "standard"]];
  const withChief = base.some(isChief) ? base : [PREVIEW_MIREL, ...base];
  return withChief.filter((a) => !isHidden(a.name)).slice(0, MAX_SHOWN);
}

/** Avatar seed of a preview member. */
export function previewAvatarSeed(agent: PreviewAgent): string {
  return isChief(agent) ? "Mirel-chief-of-staff" : agent.name;
}

const line = (name: string, role: string, harness: string, text: string): PreviewLine => ({ name, role, harness, text });
const MIREL = (text: string) => line("Mirel", "Chief of Staff", "ZELK", text);

function builtInLines(input: PreviewInput): PreviewLine[] {
  const project = input.projectName.trim() || "this project";
  const owner = input.userName.trim() || "you";
  // The panel reads the beginner tests from the description alone.
  const detail = input.detail;
  const guided = needsBeginnerGuide(detail, "");
  const petCare = isPetCareBeginner(detail, "");
  const domain = domainContextOf(detail);
  const first = input.team.find((a) => !isChief(a));
  const hasDetail = detail.trim() !== "";

  if (developer(input)) {
    if (input.step === "connections") {
      return [
        MIREL("Connect the stack. I will turn it into one operating team."),
        line(
          "Atlas",
          "Engineer",
          "Claude Code",
          hasDetail
            ? "I can read the brief and take the first implementation lane."
            : "I can take the first implementation lane once the work is named.",
        ),
        line("Cora", "Editor", "Cursor", "If you bring Cursor, I stay in that lane and wait for signed handoffs."),
      ];
    }
    return [
      MIREL("I keep memory, approvals, handoffs, and status organized."),
      line("Atlas", "Engineer", "Claude Code", "Repo work, tests, and verification can move as separate lanes."),
      line("Nova", "Research", "ChatGPT/OpenAI", "Product, docs, and decision support do not have to live in your code chat."),
    ];
  }
  if (petCare && input.step === "team-proposal") {
    return [
      MIREL("I’m getting everyone ready to help with the pet-care business."),
      line("Maya", "Neighborhood Planner", "ChatGPT/OpenAI", "I’ll start with who to ask first and what to say when reaching out."),
      line("Nova", "Pet Service Helper", "Gemini", "I’ll make the service list, booking plan, and simple safety checklist."),
      line("Omar", "Money Tracker", "DeepSeek", "I’ll turn the $1,000 goal into weekly targets."),
    ];
  }
  if (input.step === "tell-us-more") {
    let mirel: string;
    if (!hasDetail) mirel = "Tell me the rough idea and I will start shaping the team.";
    else if (domain)
      mirel = guided
        ? `I am shaping this as ${domain} and preparing simple first steps.`
        : `I am shaping this as ${domain} and preparing the first handoff.`;
    else
      mirel = guided
        ? "I am turning what you wrote into simple first steps."
        : "I am turning what you wrote into roles, first tasks, and a first handoff.";
    return [
      MIREL(mirel),
      line(
        "Nova",
        "Researcher",
        "ChatGPT/OpenAI",
        guided ? "I will find the first helpful steps and choices." : "I will find the first useful questions and options.",
      ),
      line("Gemma", "Reviewer", "Gemini", "I can review the plan and catch gaps before work ships."),
    ];
  }
  if (input.step === "connections") {
    return [
      MIREL(guided ? "We can start from what you already typed." : "ZELK can begin with starter power and add your tools later."),
      line(
        "Maya",
        "Neighborhood Planner",
        "ChatGPT/OpenAI",
        petCare
          ? "I’ll help with neighbors, outreach, and the first booking plan."
          : "If outreach matters, I can help shape the first messages.",
      ),
      line(
        "Omar",
        "Money Tracker",
        "DeepSeek",
        petCare ? "I’ll help count the prices and weekly target." : "If numbers or tradeoffs matter, I can handle that lane.",
      ),
    ];
  }
  if (input.step === "team-proposal") {
    return [
      MIREL(`I am opening ${project} and assigning the first work now.`),
      first
        ? line(first.name, first.title, first.harness, "My job description is tied to what you typed, not a generic role.")
        : line("Nova", "Specialist", "ChatGPT/OpenAI", "My job description is tied to what you typed, not a generic role."),
      line("Bench", "Future roles", "ZELK", "Specialists can wait on the bench until the project reaches their phase."),
    ];
  }
  const stepLine = STEP_LINES[input.step] ?? OTHER_STEP_LINE;
  return [
    MIREL(`I will keep ${project} moving and bring decisions back to ${owner}.`),
    first ? line(first.name, first.title, first.harness, stepLine) : line("Nova", "Researcher", "ChatGPT/OpenAI", stepLine),
    line("Sage", "Builder", "Claude Code", "I will take the first build task as soon as Mirel posts the handoff."),
  ];
}

export function previewLines(input: PreviewInput): PreviewLine[] {
  const served = input.preview?.liveLines ?? [];
  const lines = served.length > 0 && input.step !== "team-proposal" ? served : builtInLines(input);
  return lines.filter((l) => !isHidden(l.name));
}

function stepCopy(input: PreviewInput): PanelCopy {
  if (developer(input)) return input.step === "connections" ? DEVELOPER_CONNECTIONS_COPY : DEVELOPER_OTHER_COPY;
  return STEP_COPY[input.step] ?? OTHER_STEP_COPY;
}

export function previewCopy(input: PreviewInput): PanelCopy {
  if (input.step === "team-proposal" && isPetCareBeginner(input.detail, "")) return PET_CARE_TEAM_COPY;
  const base = stepCopy(input);
  const p = input.preview;
  if (p && input.step !== "team-proposal") {
    return { title: p.teaserTitle ?? base.title, copy: p.teaserCopy ?? base.copy, action: p.action ?? base.action };
  }
  return base;
}

export function proofItems(input: PreviewInput): string[] {
  const petCare = isPetCareBeginner(input.detail, "");
  return [
    petCare ? "Protected by ULVEK" : "ULVEK health stays visible",
    developer(input) ? "No coordinator LLM tax" : "Status becomes visible",
    developer(input) ? "Multi-tool run" : "Dashboard payoff",
  ];
}

/** Panel width bounds for a window width (the side rail counts 260 px above 900 px). */
export function teaserWidthBounds(windowWidth: number): { min: number; max: number } {
  const min = windowWidth <= 1180 ? 220 : 300;
  const rail = windowWidth > 900 ? 260 : 0;
  return { min, max: Math.min(680, Math.max(min, windowWidth - rail - 410)) };
}

export function clampTeaserWidth(width: number, windowWidth: number): number {
  const { min, max } = teaserWidthBounds(windowWidth);
  return Math.min(max, Math.max(min, width));
}

export const TEASER_KEY_STEP = 32;
