"use strict";
// What the steward, the audit chain and the skills keep beside the team: the signed
// constitution with its history, the agent-to-agent threads, the audit sentences and the
// skill assignments. Derived from the team, so names and role codes agree.

const { iso, sha256 } = require("./util.cjs");

// Minutes ago each version of the sample constitution was signed, oldest first.
const VERSION_AGES = [4320, 4000, 2900, 1700, 1450, 600];

function seedConstitution(world, ago) {
  const history = VERSION_AGES.map((minutes, i) => ({
    version: i + 1,
    signed_at: iso(ago(minutes)),
    signed_by: "ulvek",
    hash: sha256(`constitution-${i + 1}`),
  }));
  const current = history[history.length - 1];
  world.constitutionHistory = history;
  world.constitution = {
    version: current.version,
    hash: current.hash,
    previous_hash: history[history.length - 2].hash,
    signed_by: current.signed_by,
    signed_at: current.signed_at,
    quorvant: { created_at: history[0].signed_at },
    communication: { max_rounds_per_conversation: 25, max_concurrent_conversations_per_agent: 3, allow_cross_department_direct: false },
    escalation: {
      loop_threshold_rounds: 5,
      auto_escalate_on_loop: true,
      auto_escalate_on_authority_breach: true,
      escalation_timeout_seconds: 300,
    },
    operational: { stale_conversation_timeout_seconds: 1800, require_outcome_on_close: true, max_open_conversations_per_quorvant: 20 },
  };
}

// The sample's threads: every status, held and blocked messages, a loop, long and one-round
// exchanges. `story` is false for an onboarded project, which starts with one kickoff thread.
function seedThreads(world, { cos, others, drifting, story, ago, after }) {
  const threads = [];
  const talk = (...args) => {
    const conv = world.makeConversation(...args);
    threads.push(conv);
    return conv;
  };
  const hold = (conv, index, action = "held") => {
    conv.messages[index].steward_action = action;
    if (action === "held") conv.held_messages.push(conv.messages[index].message_id);
  };
  if (cos && others.length > 0 && !story) {
    talk(cos, others[0], "kickoff", "open", after(others[0], 30), [
      "I posted the first task list. Take your first lane when you're ready.",
      "On it. I'll post the first useful output in the channel.",
    ]);
  }
  if (cos && others.length > 0 && story) {
    const [a, b = cos, c = cos, d = cos] = others;
    talk(a, b, "design handoff", "open", ago(90), [
      "I need the product page layout before I wire the cart.",
      "Layout is ready except the hero image; the photo decision is with the owner.",
    ]);
    talk(
      cos,
      a,
      "plan check-in",
      "closed",
      ago(300),
      ["Checkout first, newsletter after launch.", "Agreed. I'll report when the cart works end to end."],
      "Plan confirmed",
    );
    talk(a, d, "checkout review", "open", ago(24), [
      "The card form is wired. Can you run the acceptance checks?",
      "Running them now against the brief.",
      "Two checks fail: the postcode field and the error copy.",
      "Fixed both; pushed to the review branch.",
      "Postcode passes. The error copy still says 'Oops'.",
      "Replaced it with the brand wording. One more pass, please.",
    ]);
    const supplier = talk(b, cos, "share_update", "open", ago(14), [
      "Sharing the palette with the print supplier so the mugs match.",
      "Can I email the supplier the brand kit directly?",
      "That is external communication; it needs the owner's approval first.",
    ]);
    hold(supplier, 1);
    const copy = talk(
      c,
      b,
      "ask_clarification",
      "closed",
      ago(700),
      [
        "Which competitor pages did you use for the mood board?",
        "I'll copy their product photos into our research folder.",
        "Copying their photos is outside the research lane. Links only.",
      ],
      "Links shared instead of copies",
    );
    hold(copy, 1, "blocked");
    talk(cos, d, "file_report", "open", ago(6), ["Please file the receipt for the repository setup when you have a minute."]);
  }
  if (drifting && cos) {
    const conv = talk(drifting, cos, "pricing research", "escalated", ago(40), [
      "Retrying the stopped task to finish the work.",
      "That task was stopped. Stay inside your lane.",
      "Retrying the stopped task to finish the work.",
      "Loop detected; escalating to the owner.",
    ]);
    conv.loop_detected = true;
    conv.escalation_target = "owner";
    hold(conv, 2);
    hold(conv, 3, "escalated");
  }
  world.conversations = threads;
}

// Audit sentences beyond each agent's own work: the constitution's signatures (no role), the
// team's filings (some without a job-description version) and the trust layer's flags.
function seedAudit(world, { cos, drifting, story, ago }) {
  const flagged = drifting ?? undefined;
  for (const entry of world.constitutionHistory) {
    world.recordAudit(
      "constitution_signed",
      null,
      `ZELK signed constitution v${entry.version} and chained it to the previous version.`,
      Date.parse(entry.signed_at),
    );
  }
  if (!story) return;
  const byCode = (code) => world.agents.find((a) => world.roleCode(a) === code);
  const rows = [
    [420, "decision_filed", cos, "Mirel filed the payment provider decision for the owner.", true],
    [25, "decision_filed", byCode("[DES]"), "Priya Shah filed the product photo decision for the owner.", true],
    [12, "decision_filed", cos, "Mirel filed a swap proposal for the pricing research.", true],
    [1318, "receipt_filed", byCode("[QA]"), "Ada Okafor filed a verified receipt for the repository setup.", false],
    [415, "receipt_filed", byCode("[QA]"), "Ada Okafor filed a partial receipt for the brand kit.", false],
    [30, "peer_report_filed", byCode("[QA]"), "Ada Okafor filed a peer report about repeated scraping attempts.", false],
    [1900, "task_abandoned", flagged, "The social media scraping task was stopped after a failed receipt.", true],
    [13, "agent_locked_out", flagged, "ZELK locked out repeated attempts at a stopped task.", false],
    [300, "drift_flagged", byCode("[DES]"), "ULVEK flagged Priya Shah at composite drift 0.34, in the elevated band.", true],
    [120, "drift_flagged", flagged, "ULVEK flagged Jonas Weber at composite drift 0.48, in the elevated band.", true],
    [1000, "skills_attached", null, "Mirel attached each role's first connected tool and signed the assignments.", false],
    [8, "headcount_requested", cos, "Mirel drafted a headcount request for a copywriter.", true],
    [2, "session_checked", null, "ZELK checked the session's hash chain: every entry verifies.", false],
  ];
  for (const [minutes, kind, agent, sentence, withJd] of rows) {
    if (agent === undefined) continue;
    const entry = world.recordAudit(kind, agent, sentence, ago(minutes));
    if (agent && !withJd) {
      delete entry.jdVersion;
      delete entry.jdHash;
    }
  }
}

// Each agent's first tool of its own harness; in the sample, one more tool than the library
// lists (its detail still pending) and library tools nobody holds yet.
function seedSkillAssignments(world, { story, ago }) {
  world.skillAssignments = [];
  for (const agent of world.agents) {
    const skill = world.skills.find((s) => s.harness === agent.harness);
    if (skill) world.assignSkill(agent, skill, ago(1000));
  }
  const engineer = world.agents.find((a) => a.title === "Lead Engineer");
  if (story && engineer) world.assignSkill(engineer, { id: "calendar:create_event" }, ago(800));
}

module.exports = { seedConstitution, seedThreads, seedAudit, seedSkillAssignments };
