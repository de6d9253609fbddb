// What the viewer offers for each kind of deliverable: the Chief of Staff's prompt, the
// primary and secondary publishing actions and an optional tip, and the texts of the
// requests its buttons send.

import type { ArtifactKind } from "../../../../core/tables/feeds";

export interface ArtifactActions {
  /** The prompt; `doc` names the creator, the others are fixed. */
  prompt: (creator: string | undefined) => string;
  primary: string;
  secondary: readonly string[];
  tip?: string;
}

const fixed = (text: string) => () => text;

export const ARTIFACT_ACTIONS: Readonly<Record<ArtifactKind, ArtifactActions>> = {
  game: {
    prompt: fixed(
      "Your game is ready to play! You can try it right here in the preview above. When you want to play it outside of ZELK, hit Download and I'll give you a version that works on your computer. Want to make changes? Just tell me what to tweak.",
    ),
    primary: "Download for my computer",
    secondary: ["Publish as a web game", "Share with a friend"],
    // The window runs on Linux: the sentence names the machine the owner is on.
    tip: "I detected you're on Linux. The download will be a file you can double-click to play anytime, even without internet. Want it for a different device? Just ask.",
  },
  web: {
    prompt: fixed("This looks ready. The team reviewed it and Diego cleared compliance. Want to publish it live?"),
    primary: "Publish to Vercel",
    secondary: ["Push to GitHub"],
    tip: 'Once published, you\'ll get a live URL. Open it on your phone and tap "Add to Home Screen", it works like a native app.',
  },
  doc: {
    prompt: (creator) => `${creator || "The team"} finished this and it's been approved. Where do you want it?`,
    primary: "Push to Google Docs",
    secondary: ["Push to Notion", "Push to Microsoft 365"],
  },
  newsletter: {
    prompt: fixed("Newsletter is ready to send. Your team wrote it, formatted it, and it's been approved. Pick your platform."),
    primary: "Publish to Substack",
    secondary: ["Send via Mailchimp"],
  },
  social: {
    prompt: fixed("This post is ready. Your team drafted the content and it's been approved. Where should it go?"),
    primary: "Post to LinkedIn",
    secondary: ["Post to X (Twitter)", "Push to Medium"],
  },
  "social-visual": {
    prompt: fixed("Visual content is ready. Your team designed it and it's been approved. Pick a platform."),
    primary: "Post to Instagram",
    secondary: ["Post to TikTok", "Post to LinkedIn"],
  },
  video: {
    prompt: fixed("Video is finalized. Your team produced and edited it. Ready to upload?"),
    primary: "Upload to YouTube",
    secondary: ["Upload to TikTok", "Post to Instagram Reels"],
  },
  ecommerce: {
    prompt: fixed("Your storefront theme is ready. The team built it and QA cleared it. Push it to your store?"),
    primary: "Deploy to Shopify",
    secondary: ["Push to GitHub"],
    tip: "Once deployed, your store will be live with the new theme. Preview it first in Shopify admin.",
  },
  backend: {
    prompt: fixed("Service is built and tested. Ready to deploy?"),
    primary: "Deploy to Railway",
    secondary: ["Push to GitHub", "Publish to Vercel"],
    tip: "Railway will keep this running 24/7. Your bot, API, or service will be always available.",
  },
  blog: {
    prompt: fixed("Blog post is written, SEO-optimized, and approved. Where should it go live?"),
    primary: "Publish to WordPress",
    secondary: ["Publish to Medium", "Push to Substack"],
  },
  office: {
    prompt: fixed("Report is finalized and approved. Where do you want to share it?"),
    primary: "Push to Microsoft 365",
    secondary: ["Push to Google Docs", "Push to Notion"],
  },
};

/** The action set of a kind; an unknown or missing kind is a document. */
export function actionsFor(kind: string | undefined): ArtifactActions {
  return kind && Object.hasOwn(ARTIFACT_ACTIONS, kind) ? ARTIFACT_ACTIONS[kind as ArtifactKind] : ARTIFACT_ACTIONS.doc;
}

export const ARTIFACT_REQUESTS = {
  prepare: (action: string, name: string) => `Please prepare "${action}" for ${name}.`,
  download: (name: string) => `Please prepare a downloadable version of ${name}.`,
  keepWorking: (name: string) => `Please keep working on ${name}.`,
  revise: (name: string) => `Please revise ${name}. I will add details in the chat.`,
} as const;
