// Domain contexts: the first row with a keyword found (matchesTerm) names the domain of a text.

export interface DomainContextRow {
  keywords: readonly string[];
  context: string;
}

export const DOMAIN_CONTEXTS: readonly DomainContextRow[] = [
  {
    keywords: ["crypto", "bitcoin", "ethereum", "defi", "blockchain", "token", "nft", "web3"],
    context: "crypto markets and blockchain dynamics",
  },
  {
    keywords: ["stock", "stock market", "stocks", "equities", "equity market", "s&p", "nasdaq", "dow jones"],
    context: "stock markets and public-company analysis",
  },
  {
    keywords: ["mutual fund", "mutual funds", "index fund", "index funds", "etf", "etfs"],
    context: "mutual funds, ETFs, fees, holdings, and investor tradeoffs",
  },
  {
    keywords: ["real estate", "property", "housing", "rental", "mortgage", "realty"],
    context: "real estate markets and property investment",
  },
  {
    keywords: ["saas", "subscription", "recurring revenue"],
    context: "SaaS platforms and subscription economics",
  },
  {
    keywords: ["ecommerce", "e-commerce", "shopify", "store", "retail", "product catalog"],
    context: "e-commerce and retail strategy",
  },
  {
    keywords: ["mobile app", "ios", "android", "react native", "flutter"],
    context: "mobile application development",
  },
  {
    keywords: ["artificial intelligence", "machine learning", "ml", "llm", "neural", "deep learning"],
    context: "AI and machine learning systems",
  },
  {
    keywords: ["healthcare", "medical", "health tech", "patient", "clinical", "hipaa"],
    context: "healthcare systems and compliance",
  },
  {
    keywords: ["edtech", "learning platform", "course", "curriculum", "education"],
    context: "educational technology and content",
  },
  {
    keywords: ["game", "gaming", "unity", "unreal", "multiplayer"],
    context: "game development and player experience",
  },
  {
    keywords: ["food", "restaurant", "recipe", "catering", "menu"],
    context: "food and hospitality operations",
  },
  {
    keywords: [
      "dog walking",
      "dog-walking",
      "pet sitting",
      "pet sit",
      "pet sitter",
      "dog sitter",
      "dog walker",
      "pet care",
      "pets",
      "dogs",
      "cats",
    ],
    context: "local pet-care services",
  },
  {
    keywords: ["local business", "local service", "neighborhood", "my area", "book me", "booking clients", "service business"],
    context: "local service business growth",
  },
  {
    keywords: ["fitness", "gym", "workout", "wellness"],
    context: "fitness and wellness",
  },
  {
    keywords: ["music", "audio", "podcast", "streaming audio", "spotify"],
    context: "audio content and distribution",
  },
  {
    keywords: ["video", "youtube", "tiktok", "film", "production"],
    context: "video content and production",
  },
  {
    keywords: ["social media", "community", "influencer", "followers", "engagement"],
    context: "social media and community growth",
  },
  {
    keywords: ["startup", "venture", "seed round", "mvp", "product-market fit"],
    context: "startup strategy and growth",
  },
  {
    keywords: ["fintech", "payments", "banking", "lending", "neobank"],
    context: "financial technology and services",
  },
  {
    keywords: ["logistics", "supply chain", "shipping", "warehouse", "fulfillment"],
    context: "logistics and supply chain operations",
  },
  {
    keywords: ["climate", "energy", "solar", "renewable", "sustainability", "carbon"],
    context: "climate technology and sustainability",
  },
  {
    keywords: ["legal", "law firm", "compliance", "regulation", "patent"],
    context: "legal and regulatory compliance",
  },
  {
    keywords: ["hr", "hiring", "recruitment", "talent", "onboarding employees"],
    context: "HR technology and talent management",
  },
  {
    keywords: ["security", "cybersecurity", "penetration", "vulnerability", "encryption"],
    context: "cybersecurity and information security",
  },
  {
    keywords: ["iot", "embedded", "sensor", "hardware", "firmware", "raspberry"],
    context: "IoT and embedded systems",
  },
  {
    keywords: [
      "robot",
      "robots",
      "robotics",
      "3d print",
      "3d printed",
      "3d printing",
      "maker",
      "makers",
      "arduino",
      "servo",
      "mechatronic",
    ],
    context: "robotics, 3D printing, and maker hardware",
  },
  {
    keywords: ["devtools", "developer tools", "api platform", "developer experience"],
    context: "developer tools and platform infrastructure",
  },
];
