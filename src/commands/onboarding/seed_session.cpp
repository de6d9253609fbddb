#include "commands/onboarding/seed_session.hpp"

#include "commands/onboarding/channel.hpp"
#include "commands/credential_store.hpp"
#include "commands/onboarding/disk.hpp"
#include "commands/onboarding/personas.hpp"
#include "commands/onboarding/protocol_state.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "commands/onboarding/tasks.hpp"
#include "commands/onboarding/tree.hpp"
#include "lib/json_read.hpp"

namespace zelk::onboarding {

const std::vector<std::string_view> kSkeletonFolders = {
    ".zelk",     "agents",       "registry",   "roles", "tasks", "messages", "state", "heartbeats", "artifacts",
    "doctrine",  "peer-reports", "agent-logs", "cost",  ".zelk/observer-queue", ".zelk/receipts",
};
const std::vector<std::string_view> kAcpSubfolders = {
    ".zelk/acp/leases", ".zelk/acp/handoffs", ".zelk/acp/blockers", ".zelk/acp/quarantine"};
const std::vector<std::string_view> kProtocolLogs = {
    ".zelk/acp/events.jsonl", ".zelk/acp/assumptions.jsonl", ".zelk/acp/cost-ledger.jsonl",
    ".zelk/acp/protocol-guard.jsonl"};

namespace {

template <class T>
const std::vector<T>& or_empty(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> kEmpty;
  return list ? *list : kEmpty;
}

template <class T>
std::size_t count(const std::optional<std::vector<T>>& list) {
  return list ? list->size() : 0;
}

// Steps 2-5: everything the daemon's start depends on; any failure stops the run.
Result<void> write_skeleton(const Tree& tree, const OnboardConfig& config) {
  for (auto folder : kSkeletonFolders) {
    std::string path = tree.path(folder);
    if (auto made = disk::make_dirs(path); !made) return fail("Failed to create " + path + ": " + made.error());
  }
  if (auto made = disk::make_dirs(tree.path(".zelk/acp")); !made)
    return fail("Failed to create ACP directory: " + made.error());
  for (auto folder : kAcpSubfolders)
    if (auto made = disk::make_dirs(tree.path(folder)); !made)
      return fail("Failed to create ACP subdirectory: " + made.error());
  for (auto log : kProtocolLogs) {
    std::string path = tree.path(log);
    if (auto made = disk::create_if_absent(path, "", 0666); !made)
      return fail("Failed to create " + path + ": " + made.error());
  }
  if (auto wrote = disk::write_text(tree.path("zelk.yaml"), zelk_yaml(config)); !wrote)
    return fail("Failed to write zelk.yaml: " + wrote.error());
  return {};
}

// Step 7: the session file gets exactly the kept entries, the global file gains them. The
// files that are read back are read first: one that cannot be stops the step before anything
// is written.
Result<void> store_credentials(const Seams& seams, const std::string& session_dir, const OnboardConfig& config) {
  CredentialMap kept = kept_wizard_credentials(*config.credentials);
  auto held = lock_credential_store(seams, session_dir);
  if (!held) return fail(held.error());
  std::string global = global_credentials_path(seams);
  auto stored = load_credentials_for_update(global);
  if (!stored) return fail(stored.error());
  const auto& frameworks = or_empty(config.frameworks);
  if (!frameworks.empty())
    if (auto readable = load_meta_frameworks_for_update(seams); !readable) return fail(readable.error());
  if (auto wrote = write_credentials(seams, session_credentials_path(session_dir), kept); !wrote) return wrote;
  for (auto& [name, value] : kept) (*stored)[name] = value;
  if (auto wrote = write_credentials(seams, global, *stored); !wrote) return wrote;
  for (const auto& framework : frameworks)
    if (auto added = update_credentials_meta(seams, framework, true); !added) return added;
  return {};
}

}  // namespace

std::string zelk_yaml(const OnboardConfig& config) {
  const std::string name = yaml_quote(config.session_name.value_or("default"));
  const std::string goal = yaml_quote(config.project_type.value_or("general") + " project");
  return "session:\n"
         "  name: " + name + "\n"
         "  topology: chief_of_staff\n"
         "  goal: " + goal + "\n"
         "  out_of_scope: []\n"
         "runtime:\n"
         "  mode: work_hours\n"
         "ulvek:\n"
         "  enabled: true\n"
         "  telemetry: true\n"
         "  schema_version: 1\n"
         "  heartbeat_interval_seconds: 5\n"
         "  drift_sweep_interval_seconds: 15\n"
         "  lifecycle_check_interval_seconds: 30\n"
         "routing:\n"
         "  strategy: balanced\n"
         "  cost_cap_per_session: 50\n"
         "cost:\n"
         "  alerts:\n"
         "    soft_alert_at: 0.75\n"
         "    warning_at: 0.9\n"
         "    hard_pause_at: 1\n"
         "logs:\n"
         "  retention_days: 30\n"
         "  include_raw_traces: true\n";
}

bool sessions_contains_path(const Json& sessions, const std::string& path) {
  if (!sessions.is_array()) return false;
  for (const auto& element : sessions) {
    if (!element.is_object()) continue;
    auto member = element.find("path");
    if (member != element.end() && member->is_string() && member->get_ref<const std::string&>() == path)
      return true;
  }
  return false;
}

Result<void> register_project(const Seams& seams, const std::string& session_dir) {
  auto home = seams.home();
  if (!home) return fail(home.error());
  const std::string folder = disk::join(*home, ".zelk");
  (void)disk::make_dirs(folder);
  const std::string path = disk::join(folder, "sessions.json");
  const std::string record_path = to_valid_utf8(session_dir);

  Json sessions = Json::array();
  if (disk::exists_no_follow(path)) {
    auto text = disk::read_text(path);
    auto parsed = text ? read_json(*text) : Result<Json>(fail("unreadable"));
    if (parsed && parsed->is_array()) {
      sessions = std::move(*parsed);
    } else if (!disk::is_regular_no_follow(path) || !disk::set_aside(path, aside_stamp(seams))) {
      // Neither readable nor movable: leave it alone rather than lose other projects.
      return {};
    }
  }
  if (sessions_contains_path(sessions, record_path)) return {};
  sessions.push_back(Json{{"created", now_text(seams)}, {"path", record_path}});
  (void)disk::replace_atomic(path, pretty_json(sessions), std::nullopt, seams.sync_replacements);
  return {};
}

Json onboard_result(const OnboardConfig& config, const std::string& session_dir) {
  return Json{
      {"seeded", Json{{"decisions", count(config.first_decisions)},
                      {"messages", count(config.live_messages)},
                      {"personas", count(config.accepted)},
                      {"tasks", count(config.first_tasks)}}},
      {"sessionPath", to_valid_utf8(session_dir)},
      {"success", true},
  };
}

Result<Json> seed_session(const Seams& seams, const std::string& session_dir, const OnboardConfig& config) {
  const Tree tree{session_dir, seams};
  if (auto written = write_skeleton(tree, config); !written) return fail(written.error());
  if (auto registered = register_project(seams, session_dir); !registered) return fail(registered.error());
  if (config.credentials)
    if (auto stored = store_credentials(seams, session_dir, config); !stored) return fail(stored.error());

  tree.json(".zelk/session-meta.json", session_meta(config, tree.now()));

  const auto& personas = or_empty(config.accepted);
  const auto& tasks = or_empty(config.first_tasks);
  RoleIndex index = seed_personas_first_pass(tree, personas);
  seed_tasks(tree, tasks, index);

  if (!personas.empty()) {
    const std::string at = tree.now();
    write_operating_state(tree, config, index, at);
    std::vector<Json> roster = seed_personas_second_pass(tree, personas, tasks, index, at);
    std::vector<Json> bench = bench_personas(seams, config.project_type.value_or("general"),
                                             config.project_description.value_or(""), personas);
    write_protocol_state(tree, roster, bench, tasks.size(), at);
  }

  std::vector<SeedLiveMessage> messages;
  if (!personas.empty()) messages = seed_live_messages(seams, personas, tasks, tree.now());
  const auto& given = or_empty(config.live_messages);
  for (std::size_t i = 0; i < given.size() && i < 3; ++i) messages.push_back(given[i]);
  seed_channel(tree, messages, index);

  if (!or_empty(config.first_decisions).empty()) {
    Json decisions = build_decisions(seams, *config.first_decisions, index, personas);
    (void)disk::replace_atomic(tree.path(".zelk/decisions.json"), pretty_json(decisions), std::nullopt,
                               seams.sync_replacements);
  }
  return onboard_result(config, session_dir);
}

}  // namespace zelk::onboarding
