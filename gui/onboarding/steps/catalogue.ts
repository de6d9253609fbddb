// The wizard's fixed choices: intents, operating styles, developer postures, owner avatars,
// titles and the starter model strip. One table each, in display order.

import {
  Briefcase,
  Calendar,
  Code,
  GraduationCap,
  Lightbulb,
  Palette,
  PenTool,
  Plus,
  Rocket,
  Search,
  Sparkles,
  Target,
  TrendingUp,
  type LucideIcon,
} from "lucide-react";
import type { AvatarStyle } from "../wizard/state";

export interface IntentEntry {
  id: string;
  icon: LucideIcon;
  name: string;
  description: string;
}

export const INTENTS: readonly IntentEntry[] = [
  {
    id: "start",
    icon: Rocket,
    name: "Build a business or idea",
    description: "An idea, business, startup, product, or project. ZELK will help turn it into something real.",
  },
  {
    id: "operate",
    icon: TrendingUp,
    name: "Grow my business",
    description: "A store, service, agency, startup, restaurant, or existing business. ZELK will help with the next useful work.",
  },
  {
    id: "software",
    icon: Code,
    name: "Build an app, site, or game",
    description: "A website, store, game, mobile app, bot, SaaS, or automation. ZELK will bring the right builders.",
  },
  {
    id: "design",
    icon: Palette,
    name: "Design something",
    description: "A logo, flyer, poster, icon, mockup, brand, social post, or package. ZELK will bring creative options.",
  },
  {
    id: "content",
    icon: PenTool,
    name: "Write or make content",
    description: "A story, video, podcast, newsletter, course, talk, script, or post. ZELK will help shape and polish it.",
  },
  {
    id: "plan",
    icon: Calendar,
    name: "Plan something",
    description: "A trip, move, event, purchase, career step, birthday, wedding, or family milestone. ZELK will organize the steps.",
  },
  {
    id: "learn",
    icon: GraduationCap,
    name: "Learn something",
    description: "A skill, subject, language, hobby, or work topic. ZELK will make a simple practice plan.",
  },
  {
    id: "productivity",
    icon: Briefcase,
    name: "Get work done",
    description: "A report, deck, budget, forecast, research task, admin pile, or anything sitting on your plate.",
  },
  {
    id: "evaluate",
    icon: Target,
    name: "Decide if it's worth it",
    description: "ZELK will compare options, look at tradeoffs, and help you choose the next step.",
  },
  {
    id: "research",
    icon: Search,
    name: "Research a topic",
    description: "ZELK will gather, sort, and explain what matters so you can use it.",
  },
  {
    id: "explore",
    icon: Lightbulb,
    name: "Shape an idea",
    description: "A rough thought is enough. ZELK will help find the first clear path.",
  },
  { id: "demo", icon: Sparkles, name: "Show me around", description: "Try a sample run before starting a real project." },
  { id: "other", icon: Plus, name: "Something else", description: "Use your own words. ZELK will find the closest path." },
];

/** The intent grid shows the first eight. */
export const GRID_INTENT_COUNT = 8;

export interface OperatingStyleEntry {
  id: string;
  name: string;
  tag: string;
  meter: number;
  description: string;
  recommended?: boolean;
}

export const OPERATING_STYLES: readonly OperatingStyleEntry[] = [
  {
    id: "ceo",
    name: "Show me finished work",
    tag: "Low interruptions",
    meter: 1,
    description: "ZELK keeps things moving and brings you only big choices, blockers, and finished work.",
  },
  {
    id: "hands-on",
    name: "Keep me in the loop",
    tag: "Recommended first run",
    meter: 3,
    description: "ZELK shows useful updates as the team works. Good when you want to see how it all comes together.",
    recommended: true,
  },
  {
    id: "department",
    name: "Check in at milestones",
    tag: "Balanced",
    meter: 2,
    description: "ZELK gives short progress updates and asks you about bigger choices.",
  },
  {
    id: "peer",
    name: "Let me work with the team",
    tag: "Hands-on",
    meter: 5,
    description: "You can take tasks, add work, and stay close to the details.",
  },
  {
    id: "not-sure",
    name: "Not sure yet",
    tag: "ZELK can choose",
    meter: 0,
    description: "ZELK will start with a guided setup. You can change it later.",
  },
];

export interface PostureEntry {
  id: string;
  title: string;
  tag: string;
  text: string;
}

/** "How do you want to sit in the run?" on the developer lane; the id is the operating style. */
export const DEVELOPER_POSTURES: readonly PostureEntry[] = [
  { id: "peer", title: "In the middle", tag: "Hands-on", text: "Work beside the agents, jump into tasks, and stay close to decisions." },
  {
    id: "hands-on",
    title: "Live operator",
    tag: "Recommended",
    text: "Watch the run, steer priorities, and approve the next important move.",
  },
  {
    id: "department",
    title: "Milestone lead",
    tag: "Balanced",
    text: "Let the team move, then review handoffs, blockers, and shipped work.",
  },
  {
    id: "ceo",
    title: "Command by exception",
    tag: "Quiet",
    text: "Bring you scoped approvals, trust events, and final calls without noise.",
  },
];

export const AVATAR_STYLES: readonly { id: AvatarStyle; label: string; word: string }[] = [
  { id: "pixel-art", label: "Pixel", word: "pixel" },
  { id: "toon-head", label: "Toon", word: "toon" },
];

export const AVATAR_CHOICES: readonly { suffix: string; label: string }[] = [
  { suffix: "amina", label: "Amina" },
  { suffix: "zuri", label: "Zuri" },
  { suffix: "mei", label: "Mei" },
  { suffix: "priya", label: "Priya" },
  { suffix: "sofia", label: "Sofia" },
  { suffix: "malik", label: "Malik" },
  { suffix: "diego", label: "Diego" },
  { suffix: "kai", label: "Kai" },
];

export const TITLE_CHOICES: readonly string[] = ["CEO", "Founder", "Builder", "Boss", "Creator", "Developer", "Designer", "Student"];

export interface StarterModel {
  id: string;
  name: string;
  maker: string;
  color: string;
}

export const STARTER_MODELS: readonly StarterModel[] = [
  { id: "claude", name: "Claude", maker: "Anthropic", color: "#D97757" },
  { id: "chatgpt", name: "ChatGPT", maker: "OpenAI", color: "#10A37F" },
  { id: "gemini", name: "Gemini", maker: "Google", color: "#4285F4" },
  { id: "deepseek", name: "DeepSeek", maker: "DeepSeek", color: "#4D6BFE" },
  { id: "llama", name: "Llama", maker: "Meta", color: "#7C3AED" },
  { id: "grok", name: "Grok", maker: "xAI", color: "#1D1D1F" },
];

/** The avatar options for an owner name: "<name or CEO>-<suffix>". */
export function avatarOptions(ownerName: string): { seed: string; suffix: string; label: string }[] {
  const base = ownerName.trim() || "CEO";
  return AVATAR_CHOICES.map((c) => ({ ...c, seed: `${base}-${c.suffix}` }));
}

/** The chosen option: the one whose seed ends with "-<suffix>", else the first. */
export function chosenAvatarSuffix(seed: string): string {
  return AVATAR_CHOICES.find((c) => seed.endsWith(`-${c.suffix}`))?.suffix ?? AVATAR_CHOICES[0].suffix;
}
