import type { IntentId } from "../records";

// Phrase groups that imply an intent, tested in order as plain substrings of lower-cased text.
// Trailing spaces are part of a phrase.

export interface IntentPhraseGroup {
  intent: IntentId;
  phrases: readonly string[];
}

export const INTENT_PHRASE_GROUPS: readonly IntentPhraseGroup[] = [
  {
    intent: "start",
    phrases: [
      "start a business", "start a company", "start a startup", "start a venture",
      "launch a business", "launch my business", "launch a company", "launch a venture",
      "build a startup", "build a business", "build a company", "i have an idea",
      "i've got an idea", "got this idea", "my idea is", "founder", "co-founder",
      "first-time founder",
    ],
  },
  {
    intent: "operate",
    phrases: [
      "grow my business", "scale my business", "run my business", "my existing business",
      "my saas", "my ecommerce", "my agency", "my restaurant", "my customers", "ongoing marketing",
      "customer support", "my company is", "we're already", "we are already", "i've been running",
      "my side business", "my shop", "my store",
    ],
  },
  {
    intent: "plan",
    phrases: [
      "wedding", "honeymoon", "move to ", "moving to ", "relocating", "buying a house", "renovate",
      "renovation", "throw a party", "plan a trip", "plan an event", "milestone birthday",
      "career change", "career transition", "having a baby", "retirement", "bachelor party",
      "bachelorette",
    ],
  },
  {
    intent: "research",
    phrases: [
      "research study", "research report", "deep research", "deep dive", "look into",
      "investigate", "study about", "brief on", "analysis of", "analyze the", "research about",
      "learn about", "understand the risks", "before i invest",
    ],
  },
  {
    intent: "learn",
    phrases: [
      "learn to ", "want to learn", "teach me", "tutor me", "study for", "studying for",
      "course on", "lessons in", "i'm trying to learn", "help me understand", "get better at",
      "improve my", "master ",
    ],
  },
  {
    intent: "content",
    phrases: [
      "write a book", "writing a book", "my book", "novel", "memoir", "manuscript",
      "publish a book", "self-publish", "self publish", "first draft", "book proposal",
      "screenplay", "podcast series", "documentary",
    ],
  },
  {
    intent: "learn",
    phrases: [
      "learn to invest", "learning to invest", "first time investor", "i'm new to investing",
      "confused about stocks", "what's a roth", "how to invest", "should i invest in",
    ],
  },
  {
    intent: "plan",
    phrases: [
      "save for retirement", "saving for retirement", "retirement plan", "save for college",
      "529 plan", "saving for a house", "financial plan for my family", "financial future",
      "estate plan", "estate planning",
    ],
  },
  {
    intent: "design",
    phrases: [
      "logo", "logos", "brand identity", "branding", "graphic design", "visual identity",
      "icon design", "illustration", "image creation", "image generation", "mockup", "wireframe",
      "ui mockup", "design system",
    ],
  },
];
