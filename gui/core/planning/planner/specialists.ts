import type { ExpertiseLevel } from "../records";
import { member, type TeamMember } from "./team-member";

// Specialists, in the order they are considered: each joins when the owner's words name its
// field (matchesTerm), the owner's level reaches its minimum and the team has room.

export interface Specialist {
  keywords: readonly string[];
  minLevel: ExpertiseLevel;
  agent: TeamMember;
}

export const SPECIALISTS: readonly Specialist[] = [
  {
    keywords: ["crypto", "cryptocurrency", "bitcoin", "ethereum", "defi", "token", "blockchain", "on-chain"],
    minLevel: "beginner",
    agent: member(
      "CRY",
      "Alex",
      "Cryptonaut",
      "Research",
      "Researches crypto markets and blockchain dynamics. Tracks market structure, on-chain signals, sentiment, and plain-English risks so the work stays useful.",
    ),
  },
  {
    keywords: ["mutual fund", "mutual funds", "index fund", "index funds", "etf", "etfs", "expense ratio", "fund fees"],
    minLevel: "beginner",
    agent: member(
      "FND",
      "Alex",
      "Mutual Fund Researcher",
      "Research",
      "Compares mutual funds and index funds on fees, holdings, and track record, and explains the tradeoffs in plain language.",
    ),
  },
  {
    keywords: ["stock", "stock market", "stocks", "equities", "equity market", "s&p", "nasdaq", "dow jones", "dividend", "dividends"],
    minLevel: "beginner",
    agent: member(
      "STK",
      "Alex",
      "Stock Market Researcher",
      "Research",
      "Researches stocks and the wider market: company results, price history, news, and the risks behind each idea.",
    ),
  },
  {
    keywords: [
      "real estate",
      "property",
      "rental property",
      "mortgage",
      "housing market",
      "neighborhood",
      "home buying",
      "buy a house",
      "buying a house",
    ],
    minLevel: "beginner",
    agent: member(
      "REA",
      "Sarah",
      "Real Estate Agent",
      "Research",
      "Researches properties, prices, and neighborhoods, compares listings, and explains the costs and risks of buying or renting.",
    ),
  },
  {
    keywords: ["game", "video game", "make a game", "build a game", "game idea", "roblox", "minecraft", "unity", "unreal engine", "godot"],
    minLevel: "beginner",
    agent: member(
      "GAM",
      "Mike",
      "Game Developer",
      "Engineering",
      "Builds a playable version of your game: the rules, the controls, and a first level, then improves it from your feedback.",
    ),
  },
  {
    keywords: ["website", "landing page", "web page", "online store", "shopify", "portfolio site", "business site"],
    minLevel: "beginner",
    agent: member(
      "WEB",
      "Mike",
      "Website Builder",
      "Engineering",
      "Builds your website: the pages, the layout, the forms, and getting it online.",
    ),
  },
  {
    keywords: ["landing page", "homepage", "website copy", "sales page", "collect interest", "waitlist"],
    minLevel: "beginner",
    agent: member(
      "CPY",
      "Nora",
      "Landing Page Copywriter",
      "Editorial",
      "Writes the words on your landing page: the headline, the offer, and the call to action that gets people to sign up.",
    ),
  },
  {
    keywords: ["flyer", "poster", "one-pager", "invite", "invitation", "car wash"],
    minLevel: "beginner",
    agent: member(
      "FLY",
      "Maya",
      "Flyer Designer",
      "Design",
      "Designs flyers and posters that catch the eye and are ready to print or share.",
    ),
  },
  {
    keywords: ["trading", "portfolio", "hedge", "quant", "algorithmic"],
    minLevel: "expert",
    agent: member(
      "QNT",
      "Alex",
      "Quantitative Analyst",
      "Analysis",
      "Builds the models behind trading and portfolio decisions: signals, backtests, risk limits, and the statistics that test them.",
    ),
  },
  {
    keywords: ["investment", "fund", "equity", "valuation", "due diligence", "vc", "fundrais"],
    minLevel: "intermediate",
    agent: member(
      "FIN",
      "Alex",
      "Financial Analyst",
      "Finance",
      "Models the investment: valuation, returns, scenarios, and the due-diligence questions to answer before money moves.",
    ),
  },
  {
    keywords: [
      "personal finance",
      "my finances",
      "our finances",
      "family finances",
      "tighten our budget",
      "tighten up our budget",
      "build a budget",
      "stick to a budget",
      "financial plan for my",
      "financial future",
      "save for retirement",
      "save for college",
      "saving for a house",
      "save for a house",
      "investment strategy",
      "investing strategy",
      "401k",
      "ira",
      "roth",
      "etf",
      "mutual fund",
      "mutual funds",
      "stocks and bonds",
      "first time investor",
      "learn to invest",
      "learning to invest",
      "money management",
      "tax strategy",
    ],
    minLevel: "beginner",
    agent: member(
      "PFA",
      "Alex",
      "Personal Finance Advisor",
      "Finance",
      "Explains money in plain language - budgets, retirement accounts, stocks, bonds, ETFs, mutual funds. Models scenarios and tradeoffs so you can see the paths. Educates and runs the math; final decisions are yours.",
    ),
  },
  {
    keywords: [
      "build a forecast",
      "financial forecast",
      "p&l forecast",
      "cash flow forecast",
      "revenue forecast",
      "5-year plan",
      "five year plan",
      "annual plan",
      "cfo forecast",
      "operating model",
      "operating plan",
    ],
    minLevel: "intermediate",
    agent: member(
      "CFO",
      "Alex",
      "Financial Forecaster",
      "Finance",
      "Builds the forecast: revenue, costs, cash flow, and the plan behind the numbers, with every assumption spelled out.",
    ),
  },
  {
    keywords: ["marketing", "brand", "campaign", "social media", "ads", "growth", "seo"],
    minLevel: "intermediate",
    agent: member(
      "MKT",
      "Nora",
      "Marketing Strategist",
      "Marketing",
      "Plans how to reach the right people: the message, the channels, the campaigns, and how to measure what works.",
    ),
  },
  {
    keywords: ["legal", "compliance", "regulation", "patent", "contract", "terms of service"],
    minLevel: "intermediate",
    agent: member(
      "LEG",
      "Liam",
      "Legal Research Analyst",
      "Legal",
      "Researches the rules that apply, such as contracts, compliance, and terms of service, and flags the questions for a qualified lawyer.",
    ),
  },
  {
    keywords: ["write a book", "writing a book", "my book", "novel", "memoir", "manuscript", "first draft", "chapter draft"],
    minLevel: "beginner",
    agent: member(
      "BKE",
      "Liam",
      "Book Editor",
      "Editorial",
      "Edits your manuscript chapter by chapter for structure, pacing, and voice, and keeps the draft moving toward done.",
    ),
  },
  {
    keywords: [
      "publish a book",
      "self-publish",
      "self publish",
      "query agent",
      "literary agent",
      "kindle direct",
      "amazon kdp",
      "book proposal",
      "book launch",
    ],
    minLevel: "beginner",
    agent: member(
      "PUB",
      "Theo",
      "Publishing Advisor",
      "Strategy",
      "Maps the road to publication: literary agents, query letters, self-publishing options, and the launch plan.",
    ),
  },
  {
    keywords: ["design", "ui", "ux", "figma", "wireframe", "prototype", "layout", "logo", "icon", "illustration"],
    minLevel: "beginner",
    agent: member("DES", "Maya", "Designer", "Design", "Designs the screens, layouts, and visuals, from first sketches to polished files."),
  },
  {
    keywords: ["data", "analytics", "dashboard", "metrics", "sql", "visualization"],
    minLevel: "intermediate",
    agent: member("DAT", "Alex", "Data Analyst", "Data", "Collects the data, builds the dashboard, and explains what the numbers say."),
  },
  {
    keywords: ["kubernetes", "docker", "terraform", "aws", "gcp", "azure", "devops", "ci/cd", "infrastructure as code"],
    minLevel: "expert",
    agent: member(
      "OPS",
      "Liam",
      "DevOps Engineer",
      "Infrastructure",
      "Sets up the servers, the deployment pipeline, and the monitoring so the project runs reliably.",
    ),
  },
  {
    keywords: ["machine learning", "ml model", "neural network", "deep learning", "model training", "computer vision"],
    minLevel: "expert",
    agent: member(
      "MLE",
      "Alex",
      "ML Engineer",
      "Engineering",
      "Prepares the data, trains and evaluates the models, and puts them into a working pipeline.",
    ),
  },
];
