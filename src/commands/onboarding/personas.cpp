#include "commands/onboarding/personas.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "commands/onboarding/join_lines.hpp"
#include "commands/onboarding/role_code.hpp"
#include "commands/onboarding/slugs.hpp"
#include "commands/onboarding/yaml_quote.hpp"

#include <cstdio>

namespace zelk::onboarding {
namespace {

using common::json_optional_string;
using common::json_string_array;
using common::lower_text;
using common::sha256_hex;
using common::uuid_simple;
namespace disk = common::disk;

struct CapabilityRule {
  std::vector<std::string_view> keywords;
  std::vector<std::pair<std::string_view, double>> raises;
};

// In the order they are applied; the first also fires for the Chief of Staff.
const std::vector<CapabilityRule> kCapabilityRules = {
    {{"chief of staff", "coordinate"}, {{"coordination", 0.95}, {"operations", 0.9}, {"general", 0.8}}},
    {{"research", "crypto", "real estate", "source", "market", "competitor", "investigate", "analysis"},
     {{"research", 0.9}, {"analysis", 0.75}}},
    {{"engineer", "developer", "build", "code", "software", "backend", "frontend", "game", "website", "prototype",
      "infrastructure", "devops", "ci/cd"},
     {{"engineering", 0.9}, {"code_generation", 0.8}}},
    {{"design", "designer", "flyer", "visual", "wireframe", "brand", "ux", "ui"}, {{"design", 0.9}}},
    {{"finance", "financial", "forecast", "valuation", "model", "cfo", "cost"}, {{"financial_modeling", 0.9}}},
    {{"content", "copy", "writer", "editorial", "newsletter", "script"}, {{"content", 0.9}}},
    {{"quality", "qa", "review", "test", "verification", "criteria"}, {{"quality", 0.85}}},
    {{"product", "requirements", "scope", "prd"}, {{"product", 0.85}}},
    {{"marketing", "positioning", "channel", "growth"}, {{"marketing", 0.85}}},
    {{"legal", "regulatory", "compliance", "privacy"}, {{"legal", 0.85}}},
    {{"data", "dashboard", "analytics", "pipeline"}, {{"data", 0.85}}},
    {{"delivery", "template", "document", "artifact", "output"}, {{"delivery", 0.8}}},
};

const std::vector<std::string> kDirectives = {
    "Read team state, current task, inbox, and your own operating files before acting.",
    "Stay inside your job description and task lease.",
    "Route owner-facing decisions through Mirel.",
    "Write blockers, handoffs, and peer-watch signals through ACP files.",
    "Keep heartbeats current while active or available.",
};

std::string score_text(double score) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", score);
  return text;
}

std::string agent_file(const std::string& agent_id, std::string_view name) {
  return "agents/" + agent_id + "/" + std::string(name);
}

}  // namespace

void raise_capability(Capabilities& list, std::string_view name, double score) {
  for (auto& [listed, held] : list) {
    if (listed == name) {
      if (score > held) held = score;
      return;
    }
  }
  list.emplace_back(std::string(name), score);
}

Capabilities persona_capabilities(const AcceptedPersona& persona) {
  std::string text = lower_text(persona.role + " " + persona.title + " " + persona.jd);
  Capabilities list{{"general", 0.55}};
  for (std::size_t i = 0; i < kCapabilityRules.size(); ++i) {
    const auto& rule = kCapabilityRules[i];
    bool fires = i == 0 && persona.is_cos;
    for (auto keyword : rule.keywords) fires = fires || text.find(keyword) != std::string::npos;
    if (!fires) continue;
    for (auto [name, score] : rule.raises) raise_capability(list, name, score);
  }
  return list;
}

std::string registry_yaml(const AcceptedPersona& persona, const PersonaIdentity& who,
                          const Capabilities& capabilities) {
  std::string out;
  out += "agent_id: " + yaml_quote(who.agent_id) + "\n";
  out += "name: " + yaml_quote(persona.name) + "\n";
  out += "framework: " + yaml_quote(who.framework) + "\n";
  out += "agent_type: hosted_api\n";
  out += "role: " + yaml_quote(persona.title) + "\n";
  out += "role_slug: " + yaml_quote(who.role_slug) + "\n";
  out += "capabilities:\n";
  for (const auto& [name, score] : capabilities) out += "  " + name + ": " + score_text(score) + "\n";
  out += "cost_tier: medium\n";
  out += "registered_at: " + yaml_quote(who.registered) + "\n";
  out += "state: IDLE\n";
  return out;
}

std::string role_metadata_yaml(const AcceptedPersona& persona, const PersonaIdentity& who) {
  std::string out;
  out += "role_slug: " + yaml_quote(who.role_slug) + "\n";
  out += "display_name: " + yaml_quote(persona.name) + "\n";
  out += "title: " + yaml_quote(persona.title) + "\n";
  out += "created_at: " + yaml_quote(who.registered) + "\n";
  out += "current_agent_id: " + yaml_quote(who.agent_id) + "\n";
  out += "agent_history:\n";
  out += "  - agent_id: " + yaml_quote(who.agent_id) + "\n";
  out += "    started_at: " + yaml_quote(who.registered) + "\n";
  out += "    ended_at: null\n";
  out += "    exit_reason: null\n";
  return out;
}

Json jd_versions(const AcceptedPersona& persona, const PersonaIdentity& who) {
  return Json::array({Json{{"active", true},
                           {"authored_by", "mirel"},
                           {"content", persona.jd},
                           {"created_at", who.registered},
                           {"hash", sha256_hex(persona.jd)},
                           {"version", 1}}});
}

PersonaWork persona_work(const AcceptedPersona& persona, const std::vector<SeedTask>& tasks) {
  PersonaWork work;
  bool first = true;
  for (const auto& task : tasks) {
    if (bare_role_code(task.assigned_to) != persona.initials) continue;
    if (first) work.current_task = task.id;
    first = false;
    work.assignment_lines.push_back("- " + task.summary + " - " + task.eta.value_or("ETA pending") + " - queued");
  }
  work.status = first ? "available" : "starting";
  if (first) work.assignment_lines.push_back("- No task assigned yet.");
  return work;
}

std::string working_doctrine(const AcceptedPersona& persona) {
  return join_lines({
      "# Working Doctrine - " + persona.name,
      "",
      "Role: " + persona.title,
      "Harness: " + persona.harness,
      "",
      "## Lane",
      persona.jd,
      "",
      "## Operating Rules",
      "- Read roles/_shared/operating-state.md at the start of each work cycle.",
      "- Read tasks/ for assignments that match your agent ID.",
      "- Read .zelk/channel.jsonl for recent team context.",
      "- Stay inside this role unless Mirel routes a scoped handoff.",
      "- Report drift, scope movement, verification gaps, or unsafe behavior through peer-reports/.",
  });
}

std::string state_of_work(const AcceptedPersona& persona, const PersonaWork& work, const std::string& at) {
  return join_lines({
      "# State Of Work - " + persona.name,
      "",
      "Seeded: " + at,
      "",
      "## Current Assignments",
      join_lines(work.assignment_lines),
      "",
      "## Status",
      "Queued for daemon pickup.",
  });
}

std::string decision_log(const AcceptedPersona& persona, const std::string& at) {
  return join_lines({
      "# Decision Log - " + persona.name,
      "",
      "## " + at + " - Seeded by ZELK setup",
      "",
      "Initial role, job description, and first task were created by the setup intelligence pass.",
  });
}

std::string open_questions(const AcceptedPersona& persona) {
  return join_lines({
      "# Open Questions - " + persona.name,
      "",
      "No open questions yet. Route owner-facing choices through Mirel.",
  });
}

Json wake_packet(const AcceptedPersona& persona, const std::string& agent_id, const PersonaWork& work,
                 const std::string& packet_id, const std::string& at) {
  return Json{
      {"agent_id", agent_id},
      {"cadence_seconds", persona.is_cos ? 5 : 15},
      {"current_task_id", json_optional_string(work.current_task)},
      {"directives", json_string_array(kDirectives)},
      {"inbox_path", agent_file(agent_id, "acp/inbox.jsonl")},
      {"issued_at", at},
      {"outbox_path", agent_file(agent_id, "acp/outbox.jsonl")},
      {"packet_id", packet_id},
      {"read_paths", json_string_array({"roles/_shared/operating-state.md", agent_file(agent_id, "working-doctrine.md"),
                                        agent_file(agent_id, "state-of-work.md"), ".zelk/channel.jsonl", "tasks"})},
      {"sequence", 1},
      {"status", work.status},
      {"team_state_path", "roles/_shared/operating-state.md"},
  };
}

Json heartbeat(const std::string& agent_id, const PersonaWork& work, const std::string& at) {
  return Json{
      {"acp_status", work.status},
      {"agent_id", agent_id},
      {"current_task", json_optional_string(work.current_task)},
      {"last_wake_at", at},
      {"last_wake_packet_seq", 1},
      {"next_wake_at", at},
      {"provider_status", "ready"},
      {"runtime_id", "wizard-bootstrap"},
      {"sequence_number", 1},
      {"state", "IDLE"},
      {"timestamp_utc", at},
  };
}

Json roster_entry(const AcceptedPersona& persona, const RoleEntry& role, const PersonaWork& work,
                  const std::string& at) {
  return Json{
      {"activated_at", at},
      {"agent_id", role.agent_id},
      {"current_task", json_optional_string(work.current_task)},
      {"framework", to_slug(persona.harness)},
      {"health", 100},
      {"is_chief_of_staff", persona.is_cos},
      {"last_heartbeat_at", at},
      {"last_wake_at", at},
      {"layer", "active"},
      {"name", persona.name},
      {"phase", "phase_1"},
      {"role_slug", role.role_slug},
      {"status", work.status},
      {"title", persona.title},
      {"visible", true},
  };
}

RoleIndex seed_personas_first_pass(const Tree& tree, const std::vector<AcceptedPersona>& personas) {
  RoleIndex index;
  for (const auto& persona : personas) {
    PersonaIdentity who;
    who.agent_id = tree.id("agent");
    who.role_slug = make_role_slug(tree.seams, persona.title, persona.initials);
    index.insert_or_assign(persona.initials, RoleEntry{who.agent_id, who.role_slug});

    const std::string agent = "agents/" + who.agent_id;
    tree.folder(agent);
    tree.folder(agent + "/acp");
    tree.empty_if_absent(agent + "/acp/inbox.jsonl");
    tree.empty_if_absent(agent + "/acp/outbox.jsonl");

    tree.folder(".zelk/agent-tokens");
    std::string token_path = ".zelk/agent-tokens/" + who.agent_id + ".token";
    if (!disk::exists_no_follow(tree.path(token_path))) {
      std::string token = uuid_simple(tree.seams) + uuid_simple(tree.seams);
      (void)tree.create(token_path, token, 0600);
    }

    who.framework = to_slug(persona.harness);
    who.registered = tree.now();
    tree.text("registry/" + who.agent_id + ".yaml", registry_yaml(persona, who, persona_capabilities(persona)));

    const std::string role = "roles/" + who.role_slug;
    tree.folder(role);
    tree.text(role + "/role_metadata.yaml", role_metadata_yaml(persona, who));
    tree.json(role + "/jd-versions.json", jd_versions(persona, who));
    tree.text(role + "/canon.json", "[]");
    tree.text(role + "/skills.json", "[]");
  }
  return index;
}

std::vector<Json> seed_personas_second_pass(const Tree& tree, const std::vector<AcceptedPersona>& personas,
                                            const std::vector<SeedTask>& tasks, const RoleIndex& index,
                                            const std::string& at) {
  std::vector<Json> roster;
  for (const auto& persona : personas) {
    auto found = index.find(persona.initials);
    if (found == index.end()) continue;  // every persona was indexed by the first pass
    const RoleEntry& role = found->second;
    PersonaWork work = persona_work(persona, tasks);
    const std::string agent = "agents/" + role.agent_id;
    tree.text(agent + "/working-doctrine.md", working_doctrine(persona));
    tree.text(agent + "/state-of-work.md", state_of_work(persona, work, at));
    tree.text(agent + "/decision-log.md", decision_log(persona, at));
    tree.text(agent + "/open-questions.md", open_questions(persona));
    tree.json(agent + "/acp/wake-packet.json", wake_packet(persona, role.agent_id, work, tree.id("wake"), at));
    tree.json("heartbeats/" + role.agent_id + ".json", heartbeat(role.agent_id, work, at));
    roster.push_back(roster_entry(persona, role, work, at));
  }
  return roster;
}

}  // namespace zelk::onboarding
