// The "Add details" step: its texts per intent, the summary of what ZELK heard, and the
// tiles and chips under the text box.

import { calibrateExpertise, domainContextOf, isPetCareBeginner } from "../../core/planning/planner";

export interface BriefTexts {
  title: string;
  subhead: string;
  placeholder: string;
}

const BRIEF_TEXTS: Record<string, BriefTexts> = {
  developer: {
    title: "Bring ZELK your work.",
    subhead:
      "Paste the repo goal, bug, PRD, backlog, active agent work, or the run you want ZELK to organize. A few rough sentences are enough.",
    placeholder:
      "Example: I have a Next app with a broken auth flow, a Codex thread, and a Cursor branch. I want ZELK to coordinate the fix, tests, review, and handoff.",
  },
  start: {
    title: "Tell ZELK about the business or idea you want to build.",
    subhead: "Write it like you would text a friend. One sentence is enough. More detail helps ZELK form a sharper starting team.",
    placeholder: "Example: I want to start a small 3D printed robot kit business for young makers and sell the first version online.",
  },
  operate: {
    title: "Tell ZELK about the business you want to improve.",
    subhead: "Say what the business does, what feels stuck, or what you want to move next.",
    placeholder: "Example: I run a tutoring business and need more local leads, better packages, and a simple follow-up system.",
  },
  software: {
    title: "Tell ZELK about the app, site, or game you want.",
    subhead: "Describe what it should do, who it is for, and what would make the first version useful.",
    placeholder: "Example: I want a simple browser game where kids build robots, unlock parts, and share their creations.",
  },
  design: {
    title: "Tell ZELK what you want designed.",
    subhead: "Describe the thing, audience, style, and where it needs to be used.",
    placeholder: "Example: I need a flyer for a weekend car wash fundraiser that works on Instagram and can be printed.",
  },
  content: {
    title: "Tell ZELK what you want to make.",
    subhead: "Share the topic, audience, format, and the result you want.",
    placeholder: "Example: I want a YouTube script and outline for a video explaining beginner robotics projects.",
  },
  plan: {
    title: "Tell ZELK what you are planning.",
    subhead: "Say what is happening, when it matters, and what decisions are still open.",
    placeholder: "Example: I am planning a family move this summer and need a timeline, budget, and checklist.",
  },
  learn: {
    title: "Tell ZELK what you want to learn.",
    subhead: "Say your current level, what you want to be able to do, and how much time you have.",
    placeholder: "Example: I want to learn Python so I can build small automation tools after school.",
  },
  productivity: {
    title: "Tell ZELK what needs to get done.",
    subhead: "Dump the work in plain language. ZELK will turn it into roles, tasks, and first moves.",
    placeholder: "Example: I need to turn scattered notes into a clean investor update and follow-up checklist.",
  },
};

const ANY_OTHER: BriefTexts = {
  title: "Tell ZELK what's on your mind.",
  subhead: "Write naturally. ZELK will find the first useful path and form the team around it.",
  placeholder: "A flyer. A game. A website for my business. A research report. A plan for a move. Write it naturally.",
};

const HEARD: BriefTexts = {
  title: "ZELK has your idea.",
  subhead: "Check the summary, tighten anything you want, then continue.",
  placeholder: "Add or edit anything ZELK should know before it builds the team.",
};

/** Whether the screen shows "What ZELK heard": free text given through "Something else". */
export function showsHeardSummary(intent: string | undefined, detail: string): boolean {
  return intent === "other" && detail.trim() !== "";
}

export function briefTexts(intent: string | undefined, detail: string): BriefTexts {
  if (showsHeardSummary(intent, detail)) return HEARD;
  return (intent && BRIEF_TEXTS[intent]) || ANY_OTHER;
}

const PET_CARE_SUMMARY =
  "A local dog-walking and pet-sitting business for the summer; help finding neighbors with dogs; help with what to say when reaching out; a simple schedule for bookings; ";
const THOUSAND = /\$?\s*1,?000|thousand/i;
const SUMMARY_LIMIT = 180;

export function heardSummary(detail: string, title: string): string {
  if (isPetCareBeginner(detail, title)) {
    return PET_CARE_SUMMARY + (THOUSAND.test(detail) ? "a way to track the $1,000 goal." : "a way to track the money goal.");
  }
  const domain = domainContextOf(detail);
  if (domain) return `ZELK heard a ${domain} project. Edit anything that feels wrong, then continue.`;
  const text = detail.trim();
  return text.length <= SUMMARY_LIMIT ? text : `${text.slice(0, 177).trim()}...`;
}

export interface BriefTile {
  label: "Detail" | "Topic" | "Style";
  value: string;
}

export function briefTiles(detail: string, title: string): BriefTile[] {
  const length = detail.trim().length;
  const domain = domainContextOf(detail);
  const level = calibrateExpertise(detail, title).level;
  return [
    { label: "Detail", value: length >= 140 ? "Detailed" : length >= 40 ? "Ready" : length >= 1 ? "Started" : "Waiting" },
    { label: "Topic", value: domain ?? (length >= 60 ? "Being shaped" : "Open") },
    { label: "Style", value: level === "expert" ? "Technical" : level === "intermediate" ? "Balanced" : "Guided" },
  ];
}

export function briefChips(detail: string, title: string, developer: boolean): string[] {
  if (detail.trim() === "") {
    return developer
      ? ["Waiting for your work", "Skills not scanned yet", "First task pending"]
      : ["Waiting for your idea", "Team not picked yet", "First step pending"];
  }
  const technical = calibrateExpertise(detail, title).level === "expert";
  return [
    developer ? "Work captured" : "Idea captured",
    developer ? "Skills surface ready" : domainContextOf(detail) ? "Work found" : "Team shape forming",
    developer || technical ? "Developer mode on" : "Guided help on",
  ];
}
