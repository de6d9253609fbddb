#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"

#include "lib/json_read.hpp"
#include "onboarding/fixture.hpp"
#include "onboarding/golden.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace zelk::onboarding {
namespace {

namespace fs = std::filesystem;
using namespace testing;

struct Obstacle {
  const char* why;
  std::function<void(const std::string& root, FixedWorld& world)> arrange;
  const char* config;
  const char* error;                   // @S@ is the session directory
  std::vector<const char*> left;       // relative to the scratch root: must exist afterwards
  std::vector<const char*> not_left;   // must not exist afterwards
};

const std::vector<Obstacle>& obstacles() {
  static const std::vector<Obstacle> rows = {
      {"a file where a skeleton folder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/agents", "x"); },
       "{}", "Failed to create @S@/agents: File exists", {"project/.zelk"}, {"project/registry", "project/zelk.yaml"}},
      {"a file where an ancestor goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk", "x"); },
       "{}", "Failed to create @S@/.zelk: File exists", {}, {"project/agents", "project/zelk.yaml"}},
      {"a file where the protocol folder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk/acp", "x"); },
       "{}", "Failed to create ACP directory: File exists", {"project/.zelk/receipts"}, {"project/zelk.yaml"}},
      {"a file where a protocol subfolder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk/acp/handoffs", "x"); },
       "{}", "Failed to create ACP subdirectory: File exists", {"project/.zelk/acp/leases"},
       {"project/.zelk/acp/blockers", "project/zelk.yaml"}},
      {"a folder where zelk.yaml goes",
       [](const std::string& root, FixedWorld&) { fs::create_directories(root + "/project/zelk.yaml"); },
       "{}", "Failed to write zelk.yaml: Is a directory", {"project/.zelk/acp/protocol-guard.jsonl"},
       {"home/.zelk/sessions.json"}},
      {"no home directory",
       [](const std::string&, FixedWorld& world) {
         world.env.erase("HOME");
         world.user_home = std::nullopt;
       },
       R"({"credentials": {"K": "v"}})", "Cannot resolve home directory", {"project/zelk.yaml"},
       {"project/.zelk/session-meta.json", "project/.zelk/credentials.env"}},
      {"HOME empty and the user database's home empty",
       [](const std::string&, FixedWorld& world) {
         world.env["HOME"] = "";
         world.user_home = "";
       },
       "{}", "Cannot resolve home directory", {"project/zelk.yaml"}, {"project/.zelk/session-meta.json"}},
      {"ZELK_HOME pointing at a file",
       [](const std::string& root, FixedWorld& world) {
         write_file(root + "/not-a-folder", "x");
         world.env["ZELK_HOME"] = root + "/not-a-folder";
       },
       R"({"credentials": {"K": "v"}, "frameworks": ["f"]})", "Failed to create credentials directory: File exists",
       {"home/.zelk/sessions.json"},
       {"project/.zelk/credentials.env", "project/.zelk/session-meta.json", "home/.zelk/credentials-meta.json"}},
  };
  return rows;
}

// Each obstacle stops the run with its text; what was written before it stays.
TEST(SeedFailures, FatalStepsStopWithTheirText) {
  for (const auto& row : obstacles()) {
    SCOPED_TRACE(row.why);
    TempDir scratch;
    auto world = std::make_shared<FixedWorld>();
    world->env["HOME"] = scratch.path("home");
    fs::create_directories(scratch.path("home"));
    fs::create_directories(scratch.path("project"));
    row.arrange(scratch.root(), *world);
    auto config = read_onboard_config(Json::parse(row.config));
    ASSERT_TRUE(config.has_value());
    auto reply = seed_session(fixed_seams(world), scratch.path("project"), *config);
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error(), replace_all(row.error, "@S@", scratch.path("project")));
    for (const char* path : row.left) EXPECT_TRUE(fs::exists(scratch.path(path))) << path;
    for (const char* path : row.not_left) EXPECT_FALSE(fs::exists(scratch.path(path))) << path;
  }
}

TEST(SeedFailures, UnparsableRegisterIsMovedAsideNotLost) {
  for (const char* stored : {"{}", "[", "[1] trailing", "\xff\xfe"}) {
    SCOPED_TRACE(stored);
    TempDir scratch;
    auto world = std::make_shared<FixedWorld>();
    world->env["HOME"] = scratch.path("home");
    write_file(scratch.path("home/.zelk/sessions.json"), stored);
    fs::create_directories(scratch.path("project"));
    ASSERT_TRUE(seed_session(fixed_seams(world), scratch.path("project"), OnboardConfig{}).has_value());

    auto sessions = Json::parse(read_file(scratch.path("home/.zelk/sessions.json")));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0]["path"], scratch.path("project"));
    EXPECT_EQ(read_file(scratch.path("home/.zelk/sessions.json.corrupt-20260131T090500Z")), stored);
  }
}

// A global credential file that does not read back as text stops the credential step with
// its path before any credential file or list is written; its keys stay as they were.
TEST(SeedFailures, UnreadableGlobalCredentialsStopTheStepAndStay) {
  TempDir scratch;
  auto world = std::make_shared<FixedWorld>();
  world->env["HOME"] = scratch.path("home");
  write_file(scratch.path("home/.zelk/credentials.env"), "OLD=\xff\xfe\n");
  fs::create_directories(scratch.path("project"));
  auto config = read_onboard_config(Json::parse(R"({"credentials": {"NEW_KEY": "value-1"}, "frameworks": ["f"]})"));
  auto reply = seed_session(fixed_seams(world), scratch.path("project"), *config);
  ASSERT_FALSE(reply.has_value());
  EXPECT_EQ(reply.error(), "Failed to write credentials: " + scratch.path("home/.zelk/credentials.env") +
                               " cannot be read as text; fix or remove it");
  EXPECT_EQ(read_file(scratch.path("home/.zelk/credentials.env")), "OLD=\xff\xfe\n");
  EXPECT_FALSE(fs::exists(scratch.path("project/.zelk/credentials.env")));
  EXPECT_FALSE(fs::exists(scratch.path("home/.zelk/credentials-meta.json")));
  EXPECT_TRUE(fs::exists(scratch.path("project/zelk.yaml")));
}

// Credential edge cases of the wizard's map: only valid names with text values, first
// line trimmed; an empty map still replaces the session file and adds the frameworks.
TEST(SeedFailures, WizardCredentialsAndFrameworks) {
  TempDir scratch;
  auto world = std::make_shared<FixedWorld>();
  world->env["HOME"] = scratch.path("home");
  fs::create_directories(scratch.path("project/.zelk"));
  write_file(scratch.path("project/.zelk/credentials.env"), "STALE=1\n");
  auto config = read_onboard_config(Json::parse(R"({"frameworks": ["claude"], "credentials": {}})"));
  ASSERT_TRUE(seed_session(fixed_seams(world), scratch.path("project"), *config).has_value());
  EXPECT_EQ(read_file(scratch.path("project/.zelk/credentials.env")), "");
  EXPECT_EQ(read_file(scratch.path("home/.zelk/credentials.env")), "");
  EXPECT_EQ(read_file(scratch.path("home/.zelk/credentials-meta.json")), "{\n  \"frameworks\": [\n    \"claude\"\n  ]\n}");

  // Without `credentials`, the frameworks reach only the session metadata.
  TempDir other;
  auto world2 = std::make_shared<FixedWorld>();
  world2->env["HOME"] = other.path("home");
  auto bare = read_onboard_config(Json::parse(R"({"frameworks": ["claude"]})"));
  ASSERT_TRUE(seed_session(fixed_seams(world2), other.path("project"), *bare).has_value());
  EXPECT_FALSE(fs::exists(other.path("home/.zelk/credentials-meta.json")));
  EXPECT_FALSE(fs::exists(other.path("project/.zelk/credentials.env")));
}

// The deepest calibration a page call can carry (the reader refuses more than 512 levels)
// is kept as given and pretty-printed into a file of bounded size: the indentation grows
// with the square of the depth, so a 30,000-deep value once wrote 1.8 GB.
TEST(SeedFailures, DeepestReadableCalibrationWritesABoundedMetadataFile) {
  TempDir scratch;
  auto world = std::make_shared<FixedWorld>();
  world->env["HOME"] = scratch.path("home");
  fs::create_directories(scratch.path("project"));
  const std::string deep = std::string(509, '[') + std::string(509, ']');
  auto args = read_json(R"({"config":{"calibration":)" + deep + "}}");
  ASSERT_TRUE(args.has_value()) << args.error();
  auto config = read_onboard_config((*args)["config"]);
  ASSERT_TRUE(config.has_value());
  ASSERT_TRUE(seed_session(fixed_seams(world), scratch.path("project"), *config).has_value());
  const std::string meta = scratch.path("project/.zelk/session-meta.json");
  EXPECT_LT(fs::file_size(meta), 1u << 20);
  auto stored = read_json(read_file(meta));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ((*stored)["calibration"], read_json(deep).value());
  EXPECT_TRUE(is_too_deep(read_json(R"({"config":{"calibration":)" + std::string(30000, '[') + std::string(30000, ']') + "}}").error()));
}

TEST(SeedFailures, TaskIdsThatAreNoPlainFileName) {
  TempDir scratch;
  auto world = std::make_shared<FixedWorld>();
  world->env["HOME"] = scratch.path("home");
  Json config = Json::parse(R"({"accepted": [{"name":"A","title":"T","harness":"H","initials":"A","role":"r","jd":"j"}]})");
  Json tasks = Json::array();
  for (std::string id : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                         std::string("nul\0x", 5), std::string("fine")})
    tasks.push_back(Json{{"id", id}, {"assignedTo", "[A]"}, {"summary", "s"}, {"state", "queued"}});
  config["firstTasks"] = tasks;
  auto read = read_onboard_config(config);
  ASSERT_TRUE(read.has_value());
  ASSERT_TRUE(seed_session(fixed_seams(world), scratch.path("project"), *read).has_value());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(scratch.path("project/tasks")))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 6u);
  EXPECT_EQ(names.front(), "fine.yaml");
  for (std::size_t i = 1; i < names.size(); ++i) EXPECT_TRUE(names[i].starts_with("task_")) << names[i];
  EXPECT_FALSE(fs::exists(scratch.path("project/a")));
}

}  // namespace
}  // namespace zelk::onboarding
