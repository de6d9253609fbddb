import type { Calibration, ExpertiseLevel } from "../records";
import { containsAny, matchesTerm } from "./match-term";
import {
  BEGINNER_PHRASES,
  JUNIOR_TITLES,
  NON_TECHNICAL_PHRASES,
  PROFESSIONAL_TITLES,
  SENIOR_TITLES,
  TECHNICAL_NAME_WORDS,
  TECHNICAL_TERMS,
} from "./vocabulary";

const LEVEL_RANK: Record<ExpertiseLevel, number> = { beginner: 0, intermediate: 1, expert: 2 };

export function levelRank(level: ExpertiseLevel): number {
  return LEVEL_RANK[level];
}

export function levelForScore(score: number): ExpertiseLevel {
  if (score >= 55) return "expert";
  if (score >= 25) return "intermediate";
  return "beginner";
}

export function countWords(text: string): number {
  return text.match(/\S+/g)?.length ?? 0;
}

const STYLE_POINTS: ReadonlyMap<string, number> = new Map([
  ["peer", 10],
  ["ceo", 5],
  ["not-sure", -8],
]);

function detailPoints(lower: string, words: number): number {
  if (words < 3) return 15;
  let score = 30;
  score += 8 * TECHNICAL_TERMS.filter((term) => matchesTerm(lower, term)).length;
  score -= 10 * BEGINNER_PHRASES.filter((phrase) => lower.includes(phrase)).length;
  if (words > 30) score += 10;
  if (words > 60) score += 10;
  if (words < 8) score -= 10;
  if (/[0-9]/.test(lower)) score += 5;
  score -= 5 * (lower.split("?").length - 1);
  return score;
}

function titlePoints(title: string, nonTechnical: boolean): number {
  const lower = title.toLowerCase();
  if (containsAny(lower, SENIOR_TITLES)) return lower.includes("founder") && nonTechnical ? 8 : 20;
  if (containsAny(lower, PROFESSIONAL_TITLES)) return 8;
  if (containsAny(lower, JUNIOR_TITLES)) return -10;
  return 0;
}

function projectNamePoints(projectName: string): number {
  const name = projectName.trim();
  if (name === "") return 0;
  let score = 0;
  const long = name.length > 3;
  if (long && /^[a-z][a-z0-9-]*$/.test(name)) score += 5;
  if (long && /^[a-z][a-z0-9_]*$/.test(name)) score += 5;
  if (long && /^[A-Z][A-Za-z0-9]*$/.test(name) && name !== name.toUpperCase()) score += 5;
  if (containsAny(name.toLowerCase(), TECHNICAL_NAME_WORDS)) score += 8;
  return score;
}

/** Rates the owner's expertise from what they wrote, their title, style and project name. */
export function calibrateExpertise(detail: string, title?: string, operatingStyle?: string, projectName?: string): Calibration {
  const lower = (detail ?? "").toLowerCase();
  const nonTechnical = containsAny(lower, NON_TECHNICAL_PHRASES);
  let score = detailPoints(lower, countWords(lower));
  if (title) score += titlePoints(title, nonTechnical);
  if (nonTechnical) score -= 22;
  if (operatingStyle) score += STYLE_POINTS.get(operatingStyle) ?? 0;
  if (projectName) score += projectNamePoints(projectName);
  score = Math.min(100, Math.max(0, score));
  return { level: levelForScore(score), score };
}
