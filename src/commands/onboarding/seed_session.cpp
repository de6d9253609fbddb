#include "commands/onboarding/seed_session.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/timestamps.hpp"
#include "commands/credential_store.hpp"
#include "commands/onboarding/channel.hpp"
#include "commands/onboarding/personas.hpp"
#include "commands/onboarding/protocol_state.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "commands/onboarding/slugs.hpp"
#include "commands/onboarding/tasks.hpp"
#include "commands/onboarding/tree.hpp"
#include "commands/onboarding/yaml_quote.hpp"
#include "lib/file_read.hpp"
#include "lib/json_read.hpp"
#include "lib/utf8.hpp"

namespace zelk::onboarding {

using commands::CredentialMap;
using commands::credentials_meta_path;
using commands::global_credentials_path;
using commands::kept_wizard_credentials;
using commands::load_credentials_for_update;
using commands::load_meta_frameworks_for_update;
using commands::lock_credential_store;
using commands::session_credentials_path;
using commands::update_credentials_meta;
using commands::write_credentials;
using common::now_text;
using common::pretty_json;
using common::pretty_json_size;
using common::Uuid;
namespace disk = common::disk;

const std::vector<std::string_view> kSkeletonFolders = {
    ".zelk",          "agents",    "registry", "roles",        "tasks",      "messages", "state",
    "heartbeats",     "artifacts", "doctrine", "peer-reports", "agent-logs", "cost",     ".zelk/observer-queue",
    ".zelk/receipts",
};
const std::vector<std::string_view> kAcpSubfolders = {".zelk/acp/leases", ".zelk/acp/handoffs", ".zelk/acp/blockers",
                                                      ".zelk/acp/quarantine"};
const std::vector<std::string_view> kProtocolLogs = {".zelk/acp/events.jsonl", ".zelk/acp/assumptions.jsonl",
                                                     ".zelk/acp/cost-ledger.jsonl", ".zelk/acp/protocol-guard.jsonl"};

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
  const disk::Beneath& under = tree.under;
  for (auto folder : kSkeletonFolders)
    if (auto made = under.make_dirs(folder); !made)
      return fail("Failed to create " + tree.path(folder) + ": " + made.error());
  if (auto made = under.make_dirs(".zelk/acp"); !made) return fail("Failed to create ACP directory: " + made.error());
  for (auto folder : kAcpSubfolders)
    if (auto made = under.make_dirs(folder); !made) return fail("Failed to create ACP subdirectory: " + made.error());
  for (auto log : kProtocolLogs)
    if (auto made = under.create_if_absent(log, "", 0666); !made)
      return fail("Failed to create " + tree.path(log) + ": " + made.error());
  if (auto wrote = tree.replace("zelk.yaml", zelk_yaml(config)); !wrote)
    return fail("Failed to write zelk.yaml: " + wrote.error());
  return {};
}

// The files outside the skeleton that the run writes at a fixed place; a link at one (or on
// the way to it) is refused before anything is written, since writing through it would put
// the file outside the session folder.
std::vector<std::string> fixed_places(const Seams& seams, const OnboardConfig& config) {
  std::vector<std::string> places = {".zelk/session-meta.json"};
  if (config.credentials) places.emplace_back(".zelk/credentials.env");
  const auto& personas = or_empty(config.accepted);
  if (!personas.empty() || !or_empty(config.live_messages).empty()) places.emplace_back(".zelk/channel.jsonl");
  if (!or_empty(config.first_decisions).empty()) places.emplace_back(".zelk/decisions.json");
  if (personas.empty()) return places;
  for (auto file : {".zelk/agent-tokens", ".zelk/acp/events.jsonl", ".zelk/acp/team-roster.json",
                    ".zelk/acp/bench.json", ".zelk/acp/org-state.json", "roles/_shared/operating-state.md"})
    places.emplace_back(file);
  // The role folders the personas will write into; a slug left to chance is a new folder.
  Seams no_chance = seams;
  no_chance.random = [] { return Uuid{}; };
  for (const auto& persona : personas)
    places.push_back("roles/" + make_role_slug(no_chance, persona.title, persona.initials));
  return places;
}

// Everything that would stop the run, looked at before anything is written, so that a
// refusal leaves the session folder, the register and the store as they were: what one run
// may write, the home directory, what stands in the way of the skeleton and zelk.yaml, links
// on the way to the files the run writes, and the store files the credential step reads back.
Result<void> check_before_writing(const Seams& seams, const std::string& session_dir, const OnboardConfig& config) {
  Json meta = session_meta(config, "");
  if (pretty_json_size(meta) > kOnboardWriteLimit) return fail(write_limit_text());
  if (auto home = seams.home(); !home) return fail(home.error());
  // The session folder and its ancestors, as the first skeleton folder's creation sees them.
  const std::string first = disk::join(session_dir, ".zelk");
  if (auto in_the_way = disk::dirs_obstacle(first); in_the_way && !disk::is_link(first))
    return fail("Failed to create " + first + ": " + *in_the_way);
  for (auto folder : kSkeletonFolders)
    if (auto in_the_way = disk::folder_obstacle(session_dir, folder))
      return fail("Failed to create " + disk::join(session_dir, folder) + ": " + *in_the_way);
  if (auto in_the_way = disk::folder_obstacle(session_dir, ".zelk/acp"))
    return fail("Failed to create ACP directory: " + *in_the_way);
  for (auto folder : kAcpSubfolders)
    if (auto in_the_way = disk::folder_obstacle(session_dir, folder))
      return fail("Failed to create ACP subdirectory: " + *in_the_way);
  if (auto in_the_way = disk::file_obstacle(session_dir, "zelk.yaml"))
    return fail("Failed to write zelk.yaml: " + *in_the_way);
  for (const auto& place : fixed_places(seams, config))
    if (auto link = disk::link_obstacle(session_dir, place)) return fail("Failed to write " + place + ": " + *link);

  if (!config.credentials) return {};
  for (const auto& file : {global_credentials_path(seams), credentials_meta_path(seams)})
    if (auto parent = disk::parent_of(file))
      if (auto in_the_way = disk::dirs_obstacle(*parent))
        return fail("Failed to create credentials directory: " + *in_the_way);
  if (auto readable = load_credentials_for_update(global_credentials_path(seams)); !readable)
    return fail(readable.error());
  const bool lists_frameworks = !or_empty(config.frameworks).empty();
  if (lists_frameworks)
    if (auto readable = load_meta_frameworks_for_update(seams); !readable) return fail(readable.error());
  // The files the step rewrites, in the order it writes them.
  for (const auto& file : {session_credentials_path(session_dir), global_credentials_path(seams)})
    if (auto in_the_way = disk::kept_file_obstacle(file)) return fail("Failed to write credentials: " + *in_the_way);
  if (lists_frameworks)
    if (auto in_the_way = disk::kept_file_obstacle(credentials_meta_path(seams)))
      return fail("Failed to write credentials metadata: " + *in_the_way);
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
         "  name: " +
         name +
         "\n"
         "  topology: chief_of_staff\n"
         "  goal: " +
         goal +
         "\n"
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
    if (member != element.end() && member->is_string() && member->get_ref<const std::string&>() == path) return true;
  }
  return false;
}

Result<void> register_project(const Seams& seams, const std::string& session_dir) {
  auto home = seams.home();
  if (!home) return fail(home.error());
  const std::string folder = disk::join(*home, ".zelk");
  (void)disk::make_dirs(folder);
  const std::string path = disk::join(folder, "sessions.json");
  const std::string record_path = to_valid_utf8(session_dir, Utf8Repair::EachByte);

  Json sessions = Json::array();
  if (disk::exists_no_follow(path)) {
    // A register that cannot be read (one past the reader's limit, one that is not allowed to
    // be read) or that reads as something other than an array counts as empty: the new one
    // holds this project, and a regular file that stood there is moved aside, not lost.
    auto text = read_stored_file(path);
    auto parsed = text ? read_json(*text) : Result<Json>(fail(text.error()));
    if (parsed && parsed->is_array()) {
      sessions = std::move(*parsed);
    } else if (!disk::is_regular_no_follow(path) || !disk::set_aside(path, aside_stamp(seams))) {
      // Neither readable nor movable (a FIFO, a device): leave it alone rather than lose
      // other projects.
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
      {"sessionPath", to_valid_utf8(session_dir, Utf8Repair::EachByte)},
      {"success", true},
  };
}

Result<Json> seed_session(const Seams& seams, const std::string& session_dir, const OnboardConfig& config) {
  if (auto checked = check_before_writing(seams, session_dir, config); !checked) return fail(checked.error());
  if (auto made = disk::make_dirs(session_dir); !made)
    return fail("Failed to create " + disk::join(session_dir, ".zelk") + ": " + made.error());
  auto under = disk::Beneath::open(session_dir);
  if (!under) return fail("Failed to create " + disk::join(session_dir, ".zelk") + ": " + under.error());
  WriteBudget budget;
  const Tree tree{session_dir, seams, *under, &budget};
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
    (void)tree.replace(".zelk/decisions.json", pretty_json(decisions));
  }
  if (budget.exceeded) return fail(write_limit_text());
  return onboard_result(config, session_dir);
}

}  // namespace zelk::onboarding
