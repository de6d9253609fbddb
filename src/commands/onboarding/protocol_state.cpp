/*
 * Picks the specialists held in reserve for a project and writes the first ACP state under
 * .zelk/acp. bench_personas takes a table from bench_table, drops the titles that accepted
 * personas already hold and turns the rest into JSON. That bench then goes, together with the
 * finished roster, to write_protocol_state, which writes three JSON files and two event lines. The
 * candidate tables are constant and shared by all calls.
 */
#include "commands/onboarding/protocol_state.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "commands/common/timestamps.hpp"

namespace zelk::onboarding {
namespace {

using common::lower_text;
using common::new_id;
using common::now_text;

// The tables are built at program start and their views point at string literals, so no entry owns
// its text. Code that runs during another file's static initialisation must not rely on them.
const std::vector<BenchCandidate> kDeveloperBench = {
    {"Sam",
     "Security Reviewer",
     "gemini",
     "phase_2",
     "Reviews harness boundaries, auth surfaces, and risky changes before release.",
     {"threat review", "scope gates", "evidence checks"}},
    {"Drew",
     "DevOps Operator",
     "claude-code",
     "phase_2",
     "Comes online when the project needs CI, deployment, observability, or runtime automation.",
     {"CI/CD", "release automation", "runtime diagnostics"}},
    {"Nina",
     "Protocol Guard",
     "ZELK",
     "always_on_hidden",
     "Internal guard for ACP file hygiene and unsafe communication patterns.",
     {"protocol hygiene", "injection detection", "containment"}},
};

const std::vector<BenchCandidate> kSoftwareBench = {
    {"Sam",
     "Security Reviewer",
     "gemini",
     "phase_2",
     "Comes online when product scope touches accounts, payments, private data, or deployment.",
     {"security review", "privacy checks", "release gates"}},
    {"Drew",
     "DevOps Operator",
     "claude-code",
     "phase_2",
     "Comes online when the first prototype needs to become something runnable and maintainable.",
     {"build systems", "deployment", "monitoring"}},
};

const std::vector<BenchCandidate> kGeneralBench = {
    {"Maya",
     "Customer Research Lead",
     "chatgpt",
     "phase_2",
     "Comes online when the owner needs customer discovery, positioning, and early traction work.",
     {"customer research", "positioning", "offer design"}},
    {"Omar",
     "Operating Finance Analyst",
     "deepseek",
     "phase_2",
     "Comes online when pricing, unit economics, startup costs, or cash planning matter.",
     {"pricing", "unit economics", "financial model"}},
    {"Leah",
     "Outside Counsel",
     "gemini",
     "needs_owner_approval",
     "Stays on the bench until legal review is actually needed.",
     {"legal checklist", "risk triage", "compliance review"}},
};

// Compared exactly with candidate.title, case included. This match, not the phase text, is what
// hides an entry, so renaming the title in kDeveloperBench alone would make that entry visible.
constexpr std::string_view kHiddenTitle = "Protocol Guard";

// A plain substring search: "site" is also found in "website". The words must be lower case,
// because bench_table passes lower-cased text.
bool contains_any(const std::string& text, std::initializer_list<std::string_view> words) {
  for (auto word : words)
    if (text.find(word) != std::string::npos) return true;
  return false;
}

Json protocol_file(const std::string& at) { return Json{{"protocol", "ACP"}, {"version", 1}, {"updated_at", at}}; }

}  // namespace

// The first matching rule wins: type "software" with the description "a repo viewer" gets
// kDeveloperBench, because "repo" is tested before the software rule. The type is compared with
// its case kept, but the keyword search covers it in lower case too. The returned reference stays
// valid until the program's statics are destroyed.
const std::vector<BenchCandidate>& bench_table(std::string_view project_type, std::string_view description) {
  std::string text = lower_text(std::string(project_type) + " " + std::string(description));
  if (project_type == "developer" || contains_any(text, {"repo", "daemon", "agent"})) return kDeveloperBench;
  if (project_type == "software" || contains_any(text, {"app", "site", "game"})) return kSoftwareBench;
  return kGeneralBench;
}

std::vector<Json> bench_personas(const Seams& seams, std::string_view project_type, std::string_view description,
                                 const std::vector<AcceptedPersona>& personas) {
  std::string created_at = now_text(seams);
  std::vector<std::string> taken;
  // Both sides are lower-cased, so an accepted "devops operator" removes the DevOps Operator
  // candidate. When every candidate is taken, the result is an empty list.
  for (const auto& persona : personas) taken.push_back(lower_text(persona.title));
  std::vector<Json> entries;
  for (const auto& candidate : bench_table(project_type, description)) {
    std::string title = lower_text(candidate.title);
    bool is_taken = false;
    for (const auto& t : taken) is_taken = is_taken || t == title;
    if (is_taken) continue;
    bool hidden = candidate.title == kHiddenTitle;
    Json skills = Json::array();
    for (auto skill : candidate.skills) skills.push_back(skill);
    // Each kept candidate gets its own id, while created_at was read once above so that the whole
    // bench shares one time.
    entries.push_back(Json{
        {"created_at", created_at},
        {"framework", candidate.framework},
        {"health", 100},
        {"id", new_id(seams, "bench")},
        {"name", candidate.name},
        {"phase", candidate.phase},
        {"reason", candidate.reason},
        {"source", hidden ? "needs_review" : "suggested_by_zelk"},
        {"suggested_skills", skills},
        {"title", candidate.title},
        {"visible", !hidden},
    });
  }
  return entries;
}

std::size_t count_visible(const std::vector<Json>& entries) {
  std::size_t count = 0;
  for (const auto& entry : entries) {
    if (entry.is_object()) {
      auto visible = entry.find("visible");
      if (visible != entry.end() && visible->is_boolean()) {
        count += visible->get<bool>() ? 1 : 0;
        continue;
      }
    }
    // Reached by entries that are not objects or have no boolean visible. They count as visible,
    // so only an explicit false lowers the number.
    ++count;
  }
  return count;
}

void write_protocol_state(const Tree& tree, const std::vector<Json>& roster, const std::vector<Json>& bench,
                          std::size_t task_count, const std::string& at) {
  // The three files and both events carry the caller's time, which marks them as one seeding.
  Json team = protocol_file(at);
  team["entries"] = roster;
  tree.json(".zelk/acp/team-roster.json", team);

  Json bench_file = protocol_file(at);
  bench_file["entries"] = bench;
  tree.json(".zelk/acp/bench.json", bench_file);

  Json org = protocol_file(at);
  org["active_agents"] = roster.size();
  org["active_tasks"] = task_count;
  // Counts visible entries only, while the events below use bench.size(). With the full developer
  // bench this is 2 and the events say 3.
  org["bench_agents"] = count_visible(bench);
  org["blocked_tasks"] = 0;
  org["event_log_path"] = ".zelk/acp/events.jsonl";
  org["open_assumptions_path"] = ".zelk/acp/assumptions.jsonl";
  tree.json(".zelk/acp/org-state.json", org);

  const std::size_t n = roster.size();
  const std::size_t b = bench.size();
  tree.json_line(".zelk/acp/events.jsonl",
                 Json{{"event_id", tree.id("acp_evt")},
                      {"kind", "roster_seeded"},
                      {"payload", Json{{"active_agents", n}, {"bench_agents", b}}},
                      {"severity", "info"},
                      {"summary", "ACP seeded " + std::to_string(n) + " active agents from setup intelligence."},
                      {"timestamp_utc", at}});
  tree.json_line(".zelk/acp/events.jsonl",
                 Json{{"event_id", tree.id("acp_evt")},
                      {"kind", "bench_seeded"},
                      {"payload", Json{{"bench_agents", b}}},
                      {"severity", "info"},
                      {"summary", "ACP placed " + std::to_string(b) + " future specialists on the bench."},
                      {"timestamp_utc", at}});
}

}  // namespace zelk::onboarding
