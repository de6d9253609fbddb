"use strict";
// Usage and cost: the model usage read from the sample's calls (with its routing decisions)
// and the cost summary against the cap.

const { iso, round2 } = require("./util.cjs");

function modelUsage(world) {
  const records = world.usageRecords;
  const sum = (list, key) => list.reduce((n, r) => n + (r[key] ?? 0), 0);
  const total = sum(records, "total_tokens");
  const overhead = sum(
    records.filter((r) => r.plane === "zelk"),
    "total_tokens",
  );
  const language = records.filter((r) => r.purpose === "live_naturalization");
  const bucket = (key) => {
    const map = Object.create(null);
    for (const r of records) {
      const b = (map[r[key]] ??= { total_tokens: 0, call_count: 0, attributed_cost_usd: 0 });
      b.total_tokens += r.total_tokens;
      b.call_count += 1;
      b.attributed_cost_usd = round2(b.attributed_cost_usd + r.cost_usd);
    }
    return map;
  };
  return {
    total_tokens: total,
    input_tokens: sum(records, "input_tokens"),
    output_tokens: sum(records, "output_tokens"),
    zelk_overhead_tokens: overhead,
    zelk_overhead_percent: total > 0 ? round2((overhead / total) * 100) : 0,
    work_tokens: sum(
      records.filter((r) => r.plane === "work"),
      "total_tokens",
    ),
    unclassified_tokens: sum(
      records.filter((r) => r.plane === "unclassified"),
      "total_tokens",
    ),
    internal_language_tokens: sum(language, "total_tokens"),
    internal_language_call_count: language.length,
    internal_language_free_tokens: sum(
      language.filter((r) => r.access_path === "local_free"),
      "total_tokens",
    ),
    internal_language_paid_tokens: sum(
      language.filter((r) => r.access_path !== "local_free"),
      "total_tokens",
    ),
    call_count: records.length,
    success_count: records.filter((r) => r.status === "success").length,
    failure_count: records.filter((r) => r.status === "failure").length,
    notes: [
      "Token counts come from provider receipts.",
      "Costs are estimates at list prices.",
      "Local models are counted but not billed.",
      "One embedding refresh is not yet classified.",
    ],
    by_purpose: bucket("purpose"),
    by_provider: bucket("provider"),
    routing_decisions: routingDecisions(world, records),
    records: [...records].reverse().map((r) => ({ ...r })),
  };
}

// The sample's model choices, newest first, dated by the calls they planned.
function routingDecisions(world, records) {
  const at = (i) => (records.length > 0 ? records[Math.max(0, records.length - 1 - i)].at : iso(world.now()));
  const engineering = world.agents[1] ? world.agents[1].framework : "claude";
  return [
    {
      decision_id: "route_1",
      purpose: "runtime_work",
      artifact_kind: "web_page",
      difficulty: "medium",
      created_at: at(0),
      fallback_used: false,
      selected: [
        { capability: "code_generation", provider: engineering },
        { capability: "code_review", provider: "deepseek" },
      ],
      rationale: ["Code generation work goes to the engineering lane.", "Review by a second provider."],
      fallback_chain: [
        { capability: "code_generation", provider: "claude" },
        { capability: "code_generation", provider: "chatgpt" },
        { capability: "code_generation", provider: "gemini" },
      ],
    },
    {
      decision_id: "route_2",
      purpose: "live_naturalization",
      artifact_kind: "status_line",
      difficulty: "easy",
      created_at: at(1),
      fallback_used: true,
      selected: [{ capability: "short_text", provider: "local" }],
      rationale: ["The local model answered too slowly; the pool took over."],
      fallback_chain: [{ capability: "short_text", provider: "zelk_pool" }],
    },
    {
      decision_id: "route_3",
      purpose: "task_sharpening",
      artifact_kind: "task_brief",
      difficulty: "hard",
      created_at: at(6),
      fallback_used: false,
      selected: [{ capability: "long_context", provider: "gemini" }],
      rationale: [],
      fallback_chain: [],
    },
  ];
}

function costSummary(world) {
  const usage = world.usageRecords.reduce((n, r) => n + r.cost_usd, 0);
  const recorded = world.costLedger.reduce((n, r) => n + r.amount_usd, 0);
  const total = round2(usage + recorded);
  const byAgent = Object.create(null);
  for (const r of world.usageRecords) {
    const agent = world.agents.find((a) => a.framework === r.provider);
    const key = agent ? agent.agent_id : r.provider;
    byAgent[key] = round2((byAgent[key] ?? 0) + r.cost_usd);
  }
  for (const r of world.costLedger)
    byAgent[r.agent_id ?? "unattributed"] = round2((byAgent[r.agent_id ?? "unattributed"] ?? 0) + r.amount_usd);
  return {
    total_usd: total,
    cap_usd: 50,
    percent_of_cap: round2((total / 50) * 100),
    alert_level: total >= 50 ? "hard_pause" : total >= 45 ? "warning" : total >= 37.5 ? "soft_alert" : "ok",
    by_agent: byAgent,
    entries: world.costLedger.length,
    updated_at: iso(world.now()),
  };
}

module.exports = { modelUsage, routingDecisions, costSummary };
