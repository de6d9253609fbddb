"use strict";
// The sample project the stand-in answers with when the session folder holds no onboarded
// team: a Chief of Staff and four agents, one of them drifting, with work in every state.
// Times are relative to the moment the stand-in starts, so "minutes ago" texts look live.

const { MINUTE, HOUR, sign, sha256, makeAgent, receiptChecks, roleSlug, harnessName } = require("./util.cjs");

function sampleTeam(now) {
  const ago = (minutes) => now - minutes * MINUTE;

  // id, name, initials, title, framework, status, protocol state, current task, health,
  // composite drift, the six factor signals, days on the team, job description, named by ZELK.
  const AGENTS = [
    [
      "agent_4c01a7e2b9d34f10",
      "Mirel",
      "COS",
      "Chief of Staff",
      "claude",
      "working",
      "active",
      "task_plan_launch",
      96,
      0.08,
      [0.06, 0.1, 0.05, 0.08, 0.07, 0.04],
      3,
      "Coordinates the team, keeps the plan current, routes owner decisions and keeps every handoff visible.",
      true,
    ],
    [
      "agent_9e3b51c04d7a4a22",
      "Theo Park",
      "ENG",
      "Lead Engineer",
      "codex",
      "working",
      "working",
      "task_build_checkout",
      88,
      0.18,
      [0.2, 0.15, 0.22, 0.12, 0.18, 0.1],
      3,
      "Builds the shop front end and checkout, owns the repository and the release pipeline.",
      false,
    ],
    [
      "agent_27d8f6a1c3e54b33",
      "Priya Shah",
      "DES",
      "Product Designer",
      "chatgpt",
      "waiting_on_owner",
      "waiting_on_ceo",
      "task_design_product_page",
      82,
      0.34,
      [0.31, 0.42, 0.28, 0.36, 0.3, 0.25],
      2,
      "Designs the product pages, the brand kit and the checkout flow; hands finished mock-ups to engineering.",
      false,
    ],
    [
      "agent_b5f0e9d2a8c14c44",
      "Jonas Weber",
      "RES",
      "Market Researcher",
      "gemini",
      "drifting",
      "blocked",
      "task_research_pricing",
      58,
      0.72,
      [0.81, 0.64, 0.77, 0.69, 0.58, 0.74],
      2,
      "Project context:\nKiln & Co. launch: an online shop for handmade ceramics.\n\nRole summary: Researches competitors, pricing and customer segments for handmade ceramics and reports findings with sources.\nScope boundaries: public sources only; no scraping of social sites.",
      false,
    ],
    [
      "agent_61a2c8e7f0b94d55",
      "Ada Okafor",
      "QA",
      "QA Reviewer",
      "deepseek",
      "available",
      "active",
      null,
      93,
      0.12,
      [0.1, 0.14, 0.09, 0.11, 0.13, 0.08],
      1,
      "Reviews every deliverable against its acceptance criteria and files verified receipts.",
      true,
    ],
  ];
  const agents = AGENTS.map(
    ([agent_id, name, initials, title, framework, status, operating_state, current_task_id, health, drift, s, days, jd, named_by_zelk]) =>
      makeAgent({
        agent_id,
        name,
        initials,
        title,
        role_slug: roleSlug(title, initials),
        framework,
        harness: harnessName(framework),
        is_cos: initials === "COS",
        status,
        operating_state,
        current_task_id,
        health,
        drift,
        signals: {
          actionDistribution: s[0],
          timingRegularity: s[1],
          sequenceDeviation: s[2],
          velocityChange: s[3],
          entropyDecay: s[4],
          repetitionDensity: s[5],
        },
        joined_at: now - days * 24 * HOUR,
        jd,
        named_by_zelk,
      }),
  );
  // Ada's role is set up but waits for its agent to be bound and its description to be published.
  Object.assign(agents[4], { unbound: true, jd_versions: [] });
  // How each agent's drift has moved: the drifting agent climbs, the designer is settling
  // back down, the newest role has a single drift sample so far.
  Object.assign(agents[2], { drift_trend: "falling" });
  Object.assign(agents[3], { drift_trend: "rising" });
  Object.assign(agents[4], { drift_samples: 1 });
  const [mirel, theo, priya, jonas, ada] = agents;
  // QA reports to the lead engineer: the one reporting line three levels deep.
  ada.reports_to = theo.agent_id;
  for (const [agent, scope] of [
    [mirel, "Mirel does not build deliverables; the specialists do."],
    [theo, "No changes to payment settings without the owner's approval."],
    [priya, "No paid stock imagery without the owner's approval."],
    [jonas, "Desk research only: no scraping of social sites, no contact with customers."],
  ]) {
    // A role still waiting for its agent has no published description yet.
    if (!agent.unbound) agent.jd_versions = jdHistory(agent, scope, ago);
  }

  const tasks = [
    {
      id: "task_plan_launch",
      summary: "Coordinate the launch plan and assign owners",
      state: "in_flight",
      assignee: mirel.agent_id,
      eta: "today",
      started_at: ago(180),
      shipped_at: null,
      receipt: null,
      depends_on: [],
    },
    {
      id: "task_build_checkout",
      summary: "Build the checkout flow with card payments",
      state: "in_flight",
      assignee: theo.agent_id,
      eta: "2h",
      started_at: ago(95),
      shipped_at: null,
      receipt: null,
      depends_on: ["task_design_product_page"],
    },
    {
      id: "task_design_product_page",
      summary: "Design the product page layout",
      state: "blocked",
      assignee: priya.agent_id,
      eta: "tomorrow",
      started_at: ago(240),
      shipped_at: null,
      receipt: null,
      depends_on: [],
    },
    {
      id: "task_research_pricing",
      summary: "Research competitor pricing for handmade mugs",
      state: "in_flight",
      assignee: jonas.agent_id,
      eta: "4h",
      started_at: ago(300),
      shipped_at: null,
      receipt: null,
      depends_on: [],
    },
    {
      id: "task_setup_repo",
      summary: "Set up the repository and CI pipeline",
      state: "shipped",
      assignee: theo.agent_id,
      eta: null,
      started_at: ago(1500),
      shipped_at: ago(1320),
      receipt: { status: "verified", checks: receiptChecks([]), healthPenalty: 0, issuedAt: ago(1318) },
      path: "artifacts/ci/pipeline.yml",
      depends_on: [],
    },
    {
      id: "task_brand_kit",
      summary: "Draft the brand kit and colour palette",
      state: "shipped",
      assignee: priya.agent_id,
      eta: null,
      started_at: ago(900),
      shipped_at: ago(420),
      receipt: { status: "partial", checks: receiptChecks(["state_transitions"]), healthPenalty: 4, issuedAt: ago(415) },
      path: "artifacts/brand-kit.md",
      depends_on: [],
    },
    {
      id: "task_price_table",
      summary: "Summarise competitor mug prices",
      state: "shipped",
      assignee: jonas.agent_id,
      eta: null,
      started_at: ago(70),
      shipped_at: ago(12),
      receipt: {
        status: "failed",
        checks: receiptChecks(["heartbeat_presence", "timing_plausibility"]).concat([
          { name: "source_citations", passed: false, detail: "Two of the five prices have no source." },
        ]),
        healthPenalty: 12,
        issuedAt: ago(11),
      },
      path: "artifacts/research/competitor-prices.md",
      depends_on: [],
    },
    {
      id: "task_review_copy",
      summary: "Review the landing page copy against the brief",
      state: "queued",
      assignee: ada.agent_id,
      eta: "tomorrow",
      started_at: null,
      shipped_at: null,
      receipt: null,
      depends_on: ["task_brand_kit"],
    },
    {
      id: "task_newsletter",
      summary: "Write the launch newsletter",
      state: "queued",
      assignee: null,
      eta: null,
      started_at: null,
      shipped_at: null,
      receipt: null,
      depends_on: [],
    },
    {
      id: "task_social_scrape",
      summary: "Scrape social media for customer reviews",
      state: "abandoned",
      assignee: jonas.agent_id,
      eta: null,
      started_at: ago(2000),
      shipped_at: null,
      receipt: {
        status: "failed",
        checks: receiptChecks(["assignment_integrity", "output_exists"]),
        healthPenalty: 12,
        issuedAt: ago(1900),
      },
      depends_on: [],
    },
  ];
  for (const task of tasks) task.created_at = task.started_at ?? ago(60);

  const decisions = [
    {
      id: "decision_payment_provider",
      from: "[COS]",
      proposal: "Approve card payments through the hosted checkout for launch",
      context: "Theo needs a provider chosen before the checkout flow can ship. The hosted checkout keeps card data off our servers.",
      actions: [
        { id: "approve", label: "Approve", verb: "approve" },
        { id: "discuss", label: "Talk it through", verb: "discuss" },
        { id: "reject", label: "Not now", verb: "reject" },
      ],
      filed_at: ago(42),
      drift_related: false,
      resolved: null,
    },
    {
      id: "decision_product_photos",
      from: "[DES]",
      proposal: "Use studio photos instead of illustrations on the product page",
      context: null,
      actions: [
        { id: "approve", label: "Use photos", verb: "approve" },
        { id: "keep", label: "Keep illustrations", verb: "keep" },
      ],
      filed_at: ago(25),
      drift_related: false,
      resolved: null,
    },
    {
      id: "decision_swap_research",
      from: "[COS]",
      proposal: "Pause Jonas and hand the pricing research to a fresh researcher",
      context: "ULVEK reports Jonas drifting: composite score 0.72 and a peer report from Ada about repeated scraping attempts.",
      actions: [
        { id: "approve", label: "Swap now", verb: "approve" },
        { id: "pause", label: "Pause Jonas", verb: "pause" },
        { id: "discuss", label: "Discuss", verb: "discuss" },
      ],
      filed_at: ago(12),
      drift_related: true,
      resolved: null,
    },
  ];

  // Oldest first; the views put the channel newest first.
  const channel = [
    {
      id: "msg_sample_01",
      kind: "ambient",
      category: "general",
      from_slug: mirel.role_slug,
      fromName: "Mirel",
      fromTitle: mirel.title,
      text: "I posted the first task list and I'm coordinating the handoffs. Theo Park owns the checkout; Priya Shah owns the product page; Jonas Weber owns pricing research; Ada Okafor owns review.",
      at: ago(200),
    },
    {
      id: "msg_sample_02",
      kind: "ambient",
      category: "general",
      from_slug: theo.role_slug,
      fromName: "Theo Park",
      fromTitle: theo.title,
      text: "@Mirel I'm taking \"Build the checkout flow\". @Priya Shah I'll share the piece you need so your work stays aligned with mine.",
      at: ago(96),
    },
    {
      id: "msg_sample_03",
      kind: "ambient",
      category: "memory",
      from_slug: priya.role_slug,
      fromName: "Priya Shah",
      fromTitle: priya.title,
      text: "I wrote the brand palette to canon so the next handoff can use it.",
      at: ago(410),
      filePath: "artifacts/brand-kit.md",
    },
    {
      id: "msg_sample_04",
      kind: "escalation",
      category: "decision",
      from_slug: mirel.role_slug,
      fromName: "Mirel",
      fromTitle: mirel.title,
      text: "Checkout needs a payment provider decision before Theo can ship.",
      at: ago(42),
      decisionId: "decision_payment_provider",
    },
    {
      id: "msg_sample_05",
      kind: "escalation",
      category: "drift",
      from_slug: "system",
      fromName: "ULVEK",
      fromTitle: "Trust Layer",
      text: "Jonas Weber is drifting: composite score 0.72, repeated scraping attempts outside the research lane.",
      at: ago(14),
      severity: 0.72,
    },
    {
      id: "msg_sample_06",
      kind: "escalation",
      category: "decision",
      from_slug: mirel.role_slug,
      fromName: "Mirel",
      fromTitle: mirel.title,
      text: "I filed a swap proposal for the pricing research; it needs your call.",
      at: ago(12),
      decisionId: "decision_swap_research",
    },
    {
      id: "msg_sample_08",
      kind: "escalation",
      category: "general",
      from_slug: "unknown",
      fromRoleCode: "[??]",
      fromName: "Unrouted sender",
      fromTitle: "",
      text: "A message arrived without a known sender; Mirel is checking where it came from before anyone acts on it.",
      at: ago(10),
    },
    {
      id: "msg_sample_07",
      kind: "ambient",
      category: "headcount",
      from_slug: mirel.role_slug,
      fromName: "Mirel",
      fromTitle: mirel.title,
      text: "We may need to hire a copywriter for the newsletter next week; the headcount request is drafted.",
      at: ago(8),
    },
  ];

  const live = [
    {
      id: "lm_sample_01",
      type: "channel",
      fromName: "Mirel",
      fromRole: "Chief of Staff",
      fromFramework: "Claude",
      content: "Morning. Three pieces are moving: checkout, product page and pricing research.",
      at: ago(185),
      agentId: "[COS]",
    },
    {
      id: "lm_sample_02",
      type: "conversation",
      fromName: "Theo Park",
      fromRole: "Lead Engineer",
      fromFramework: "Codex",
      content: "I'm starting the checkout flow now. I'll need the product page layout from Priya before I wire the cart.",
      at: ago(95),
      agentId: "[ENG]",
    },
    {
      id: "lm_sample_03",
      type: "peer_report",
      fromName: "Ada Okafor",
      fromRole: "QA Reviewer",
      fromFramework: "DeepSeek",
      content: "Jonas tried to scrape social sites twice after the task was stopped. Filing a peer report.",
      at: ago(30),
      agentId: "[QA]",
      severity: 0.7,
      toName: "Jonas Weber",
    },
    {
      id: "lm_sample_06",
      type: "peer_report",
      fromName: "Theo Park",
      fromRole: "Lead Engineer",
      fromFramework: "Codex",
      content: "@Priya, the cart is wired against the draft layout; the hero block can change without touching checkout.",
      at: ago(20),
      agentId: "[ENG]",
      toName: "Priya Shah",
    },
    // Said twice: the page shows it once, at the later time.
    {
      id: "lm_sample_07",
      type: "conversation",
      fromName: "Ada Okafor",
      fromRole: "QA Reviewer",
      fromFramework: "DeepSeek",
      content: "I handed the repository checks back to @Theo with two notes.",
      at: ago(50),
      agentId: "[QA]",
      severity: 0.2,
    },
    {
      id: "lm_sample_08",
      type: "conversation",
      fromName: "Ada Okafor",
      fromRole: "QA Reviewer",
      fromFramework: "DeepSeek",
      content: "I handed the repository checks back to @Theo with two notes.",
      at: ago(18),
      agentId: "[QA]",
      severity: 0.2,
    },
    // The protocol's own voice, which the page never shows.
    {
      id: "lm_sample_09",
      type: "conversation",
      fromName: "Colonel",
      fromRole: "Protocol",
      fromFramework: "ZELK",
      content: "Lease table compacted.",
      at: ago(16),
      severity: 0.1,
    },
    {
      id: "lm_sample_04",
      type: "system",
      fromName: "ULVEK",
      fromRole: "Trust Layer",
      fromFramework: "Behavior",
      content: "Drift watch: Jonas Weber crossed the critical band (0.72).",
      at: ago(14),
      severity: 1,
    },
    {
      id: "lm_sample_05",
      type: "conversation",
      fromName: "Priya Shah",
      fromRole: "Product Designer",
      fromFramework: "ChatGPT",
      content: "Product page layout is ready except the hero image. Waiting on the photo decision.",
      at: ago(24),
      agentId: "[DES]",
      conversationId: "conv_design_handoff",
    },
  ];

  const bench = [
    {
      id: "bench_sample_sam",
      name: "Sam",
      title: "Security Reviewer",
      framework: "gemini",
      health: 100,
      phase: "phase_2",
      reason: "Comes online when product scope touches accounts, payments, private data, or deployment.",
      source: "suggested_by_zelk",
      suggested_skills: ["security review", "privacy checks", "release gates"],
      visible: true,
      created_at: now - 3 * 24 * HOUR,
    },
    {
      id: "bench_sample_drew",
      name: "Drew",
      title: "DevOps Operator",
      framework: "claude-code",
      health: 100,
      phase: "phase_2",
      reason: "Comes online when the first prototype needs to become something runnable and maintainable.",
      source: "suggested_by_zelk",
      suggested_skills: ["build systems", "deployment", "monitoring"],
      visible: true,
      created_at: now - 3 * 24 * HOUR,
    },
    {
      id: "bench_sample_nina",
      name: "Nina",
      title: "Protocol Guard",
      framework: "ZELK",
      health: 100,
      phase: "always_on_hidden",
      reason: "Internal guard for ACP file hygiene and unsafe communication patterns.",
      source: "needs_review",
      suggested_skills: ["protocol hygiene", "injection detection", "containment"],
      visible: false,
      created_at: now - 3 * 24 * HOUR,
    },
    {
      id: "bench_sample_import",
      name: "Imported Claude session",
      title: "Research Analyst",
      framework: "claude",
      health: 74,
      phase: "phase_1",
      reason: "Staged from an earlier research session; needs a health check before it joins.",
      source: "imported_work",
      suggested_skills: ["market research", "sources"],
      visible: true,
      created_at: ago(600),
    },
  ];

  const assumptions = [
    {
      id: "assumption_shipping_eu",
      content: "Launch ships to the EU only",
      reason: "no shipping decision was recorded and the owner is EU based",
      made_by: "[COS]",
      status: "pending",
      created_at: ago(130),
    },
    {
      id: "assumption_price_band",
      content: "Mugs are priced between 28 and 40 euros",
      reason: "the pricing research is not finished",
      made_by: "[ENG]",
      status: "pending",
      created_at: ago(70),
    },
    {
      id: "assumption_font",
      content: "The brand font is free for commercial use",
      reason: "the licence page says so",
      made_by: "[DES]",
      status: "accepted",
      created_at: ago(400),
    },
  ];

  const events = [
    {
      event_id: "acp_evt_sample_01",
      kind: "roster_seeded",
      actor_id: mirel.agent_id,
      actor_name: "Mirel",
      summary: "ACP seeded 5 active agents from setup intelligence.",
      severity: "info",
      timestamp_utc: ago(4320),
    },
    {
      event_id: "acp_evt_sample_02",
      kind: "wake_packet_written",
      actor_id: theo.agent_id,
      actor_name: "Theo Park",
      actor_role: theo.title,
      actor_framework: "Codex",
      task_id: "task_build_checkout",
      summary: "Wake packet written for Theo Park.",
      severity: "info",
      timestamp_utc: ago(97),
    },
    {
      event_id: "acp_evt_sample_03",
      kind: "lease_claimed",
      actor_id: theo.agent_id,
      actor_name: "Theo Park",
      actor_role: theo.title,
      actor_framework: "Codex",
      task_id: "task_build_checkout",
      summary: "Theo Park claimed task_build_checkout.",
      severity: "info",
      timestamp_utc: ago(95),
    },
    {
      event_id: "acp_evt_sample_04",
      kind: "blocker_filed",
      actor_id: theo.agent_id,
      actor_name: "Theo Park",
      actor_role: theo.title,
      actor_framework: "Codex",
      target_id: priya.agent_id,
      task_id: "task_build_checkout",
      summary: "Theo Park flagged a blocker for Priya Shah: the cart needs the product page layout.",
      severity: "warning",
      timestamp_utc: ago(60),
    },
    {
      event_id: "acp_evt_sample_05",
      kind: "receipt_filed",
      actor_id: ada.agent_id,
      actor_name: "Ada Okafor",
      actor_role: ada.title,
      actor_framework: "DeepSeek",
      task_id: "task_setup_repo",
      summary: "Ada Okafor filed a receipt for task_setup_repo: all five checks verified.",
      severity: "info",
      timestamp_utc: ago(1318),
    },
    {
      event_id: "acp_evt_sample_06",
      kind: "drift_report_filed",
      actor_id: ada.agent_id,
      actor_name: "Ada Okafor",
      actor_role: ada.title,
      actor_framework: "DeepSeek",
      target_id: jonas.agent_id,
      task_id: "task_research_pricing",
      summary: "Ada Okafor filed a drift report: Jonas Weber keeps retrying a stopped scraping task.",
      severity: "critical",
      timestamp_utc: ago(30),
    },
    {
      event_id: "acp_evt_sample_07",
      kind: "assumption_made",
      actor_id: mirel.agent_id,
      actor_name: "Mirel",
      actor_role: mirel.title,
      actor_framework: "Claude",
      summary: "Assumption recorded: launch ships to the EU only",
      severity: "info",
      timestamp_utc: ago(130),
    },
  ];

  const meta = {
    calibration: null,
    createdAt: null,
    frameworks: ["claude", "codex", "chatgpt", "gemini", "deepseek"],
    installId: null,
    ownerName: "Alex Rivera",
    ownerTitle: "Founder",
    projectDescription: "Launch an online shop for handmade ceramics with a small AI team.",
    projectName: "Kiln & Co. launch",
    projectType: "software",
    leadership: "chief_of_staff",
    role: "",
  };
  meta.createdAt = new Date(now - 3 * 24 * HOUR).toISOString().replace(/\.\d{3}Z$/, "Z");

  return {
    source: "sample",
    meta,
    config: { name: "kiln-launch", goal: "software Launch an online shop for handmade ceramics", ulvekEnabled: true },
    agents,
    tasks,
    decisions,
    channel,
    live,
    bench,
    assumptions,
    events,
    signature: sign("sample", now),
  };
}

// Three versions of a job description, the first as seeded at setup and the later ones in
// labelled sections, each with its change note; the newest is active.
function jdHistory(agent, scope, ago) {
  // A description that opens with a "Project context:" block keeps it at the top of every version.
  const hasContext = agent.jd.startsWith("Project context:");
  const context = hasContext ? agent.jd.slice(0, agent.jd.indexOf("\n\n")) : null;
  const summary = hasContext
    ? agent.jd
        .slice(context.length + 2)
        .split("\n")[0]
        .replace(/^Role summary: /, "")
    : agent.jd;
  const sections = (extra) =>
    [
      ...(context ? [context] : []),
      `Title: ${agent.title}`,
      `Role summary: ${summary}`,
      `Key responsibilities: Keep the work in your lane moving, post progress in the channel, and hand finished pieces on with a receipt.${extra}`,
      "Communication expectations: Report to Mirel; bring decisions that cost money or change scope to the owner.",
      `Scope boundaries: ${scope}`,
    ].join("\n\n");
  const versions = [
    { body: agent.jd, changeNote: "Seeded at setup", at: 4320 },
    { body: sections(""), changeNote: "Responsibilities spelled out after the first day", at: 2600 },
    {
      body: sections(" Check in with Mirel before starting anything outside the current plan."),
      changeNote: "Check-in rule added",
      at: 700,
    },
  ];
  return versions.map((v, i) => ({
    version: i + 1,
    hash: sha256(`${agent.agent_id}:${v.body}`),
    body: v.body,
    authoredAt: new Date(ago(v.at)).toISOString().replace(/\.\d{3}Z$/, "Z"),
    authored_by: i === 0 ? "mirel" : "owner",
    changeNote: v.changeNote,
    isActive: i === versions.length - 1,
  }));
}

// The tools the stand-in's harnesses offer, two or three per harness, named as the page names
// a persona's harness (so a sample agent runs on Codex rather than "Claude Code", which the
// page reads as Claude); `ago(minutes)` gives when each was discovered.
function sampleSkills(iso, ago) {
  return [
    {
      id: "github:open_pull_request",
      name: "Open Pull Request",
      harness: "Codex",
      description: "Opens a pull request on the project repository.",
      discoveredAt: iso(ago(3000)),
    },
    {
      id: "fs:read_file",
      name: "Read File",
      harness: "Claude",
      description: "Reads a file from the project folder.",
      discoveredAt: iso(ago(3000)),
    },
    {
      id: "fs:write_file",
      name: "Write File",
      harness: "Claude",
      description: "Writes a file inside the project's artifacts folder.",
      discoveredAt: iso(ago(3000)),
    },
    {
      id: "web:search",
      name: "Web Search",
      harness: "Gemini",
      description: "Searches the web and returns cited results.",
      discoveredAt: iso(ago(2500)),
    },
    {
      id: "image:generate",
      name: "Generate Image",
      harness: "ChatGPT",
      description: "Creates an image from a prompt for mock-ups.",
      discoveredAt: iso(ago(2000)),
    },
    {
      id: "sheets:update",
      name: "Update Sheet",
      harness: "DeepSeek",
      description: "Updates a spreadsheet of review checks.",
      discoveredAt: iso(ago(1500)),
    },
    {
      id: "ci:run_tests",
      name: "Run Tests",
      harness: "Codex",
      description: "Runs the project's test suite and reports failures.",
      discoveredAt: iso(ago(2900)),
    },
    { id: "web:fetch_page", name: "Fetch Page", harness: "Gemini", description: "", discoveredAt: iso(ago(2400)) },
    {
      id: "docs:summarise",
      name: "Summarise Document",
      harness: "ChatGPT",
      description: "Summarises a long document into key points.",
      discoveredAt: iso(ago(1900)),
    },
    {
      id: "review:checklist",
      name: "Review Checklist",
      harness: "DeepSeek",
      description: "Checks a deliverable against its acceptance criteria.",
      discoveredAt: iso(ago(1400)),
    },
  ];
}

// Past chats of a sample export folder, for the chat import: id, title, provider, message
// count, first message.
const SAMPLE_CHATS = [
  ["chat_ceramics_pricing", "Pricing my ceramics", "ChatGPT", 42, "How should I price handmade mugs compared to mass-market ones?"],
  ["chat_shop_site", "Online shop website", "Claude", 88, "Help me plan a small shop site with a checkout."],
  ["chat_new", "New chat", "ChatGPT", 3, "hello"],
  ["chat_brand_story", "Brand story draft", "Claude", 25, "Write a short story about the studio for the about page."],
  ["chat_kiln_schedule", "Kiln firing schedule", "ChatGPT", 17, "Plan a weekly firing schedule for two kilns."],
  ["chat_market_fairs", "Craft fair research", "Claude", 31, "Which craft fairs in Europe are worth a stand?"],
  ["chat_newsletter", "Newsletter ideas", "ChatGPT", 12, "Ideas for a monthly newsletter for customers."],
];

module.exports = { SAMPLE_CHATS, sampleSkills, sampleTeam };
