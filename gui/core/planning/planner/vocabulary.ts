// The planner's vocabulary. Order is kept as written; every list is matched over lower-cased text.

// Technical vocabulary: each entry that matches raises the score once.
export const TECHNICAL_TERMS: readonly string[] = [
  "api", "rest", "graphql", "oauth", "jwt", "sdk", "crud", "orm", "schema", "migration", "ci/cd",
  "docker", "kubernetes", "k8s", "terraform", "redis", "postgres", "postgresql", "mongodb",
  "mysql", "nginx", "websocket", "microservice", "serverless", "lambda", "endpoint", "middleware",
  "backend", "frontend", "fullstack", "full-stack", "deployment", "repository", "pipeline",
  "typescript", "python", "rust", "golang", "react", "vue", "angular", "next.js", "nextjs",
  "node.js", "express", "django", "flask", "rails", "spring", "aws", "gcp", "azure", "supabase",
  "firebase", "prisma", "webpack", "vite", "monorepo", "cdn", "dns", "ssl", "tls", "grpc",
  "protobuf", "cqrs", "event-driven", "pub/sub", "multi-tenant", "saas", "rate-limit",
  "load-balancer", "horizontal scaling", "sharding", "containeriz", "orchestrat",
  "infrastructure as code", "unit economics", "cap table", "tam", "sam", "som", "dcf", "irr",
  "npv", "arpu", "ltv", "cac", "churn rate", "mrr", "arr", "runway", "burn rate", "series a",
  "series b", "series c", "dilution", "vesting", "convertible note", "safe note", "valuation",
  "ebitda", "balance sheet", "cash flow", "roi", "leverage", "arbitrage", "derivatives",
  "options pricing", "yield curve", "liquidity", "stock", "stock market", "equities",
  "equity market", "index fund", "defi", "dex", "amm", "liquidity pool", "yield farming",
  "tokenomics", "smart contract", "solidity", "erc-20", "erc-721", "on-chain", "off-chain",
  "layer 2", "zk-rollup", "merkle", "consensus mechanism", "proof of stake", "proof of work",
  "conversion rate", "ctr", "cpm", "cpc", "roas", "funnel", "a/b test", "cohort analysis",
  "retention curve", "attribution", "seo", "sem", "keyword density", "backlink",
  "domain authority", "wireframe", "prototype", "figma", "user flow", "design system",
  "component library", "responsive", "accessibility", "wcag", "sql", "nosql", "etl",
  "data warehouse", "data lake", "tableau", "looker", "dbt", "airflow", "spark", "kafka",
  "machine learning", "neural network", "transformer", "regression", "classification", "nlp",
  "computer vision", "deep learning",
];

// Phrases of someone new to the work, tested as plain substrings of the detail.
export const BEGINNER_PHRASES: readonly string[] = [
  "help me", "can you", "i want to make", "i need help", "i don't know", "how do i", "how can i",
  "just want", "for fun", "for my", "school project", "homework", "simple", "basic", "easy",
  "not sure", "don't know much", "first time", "beginner", "i'm new", "never done", "learn how",
  "teach me", "is it possible", "can i", "little", "small project", "quick", "nothing fancy",
  "no idea", "where do i start", "getting started", "want to learn", "want to understand", "maybe",
  "trying to", "curious about", "what is", "what are", "could you", "would you",
];

// The owner saying outright that they do not build software.
export const NON_TECHNICAL_PHRASES: readonly string[] = [
  "not technical", "nontechnical", "non-technical", "not a developer", "not an engineer",
  "can't code", "cannot code", "don't code", "do not code", "no coding", "no technical background",
];

// Title fragments of senior technical or business leaders (plain substrings).
export const SENIOR_TITLES: readonly string[] = [
  "cto", "vp of eng", "staff eng", "principal", "architect", "lead eng", "tech lead", "senior eng",
  "director", "head of", "founder", "co-founder", "partner",
];

// Title fragments of working professionals (plain substrings).
export const PROFESSIONAL_TITLES: readonly string[] = [
  "engineer", "developer", "designer", "analyst", "manager", "consultant", "freelancer", "ceo",
  "coo", "cfo", "product", "strategist", "scientist", "researcher",
];

// Title fragments of people early in their path (plain substrings).
export const JUNIOR_TITLES: readonly string[] = [
  "student", "intern", "learning", "aspiring", "junior", "assistant", "entry level", "newcomer",
];

// Words that suggest a young owner, tested with matchesTerm.
export const YOUTH_TERMS: readonly string[] = [
  "school", "summer", "after school", "before school", "middle school", "high school",
  "older brother", "younger brother", "older sister", "younger sister", "my brother", "my sister",
  "my parents", "my mom", "my dad", "mom", "dad", "parent", "parents", "kid", "kids", "teen",
  "teenager", "12", "13", "14", "15", "16", "allowance", "summer money",
];

// Words in a project name that read as a technical project.
export const TECHNICAL_NAME_WORDS: readonly string[] = [
  "api", "service", "platform", "engine", "infra", "core", "sdk", "daemon", "proxy", "gateway",
];
