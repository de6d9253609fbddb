#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"

#include "commands/common/fixture.hpp"
#include "onboarding/golden.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <set>

namespace zelk::onboarding {
namespace {

using common::Json;
using common::testing::read_file;
using common::testing::ScratchHome;

namespace fs = std::filesystem;
using namespace testing;

OnboardConfig config_from(const std::string& text) {
  auto read = read_onboard_config(Json::parse(text));
  EXPECT_TRUE(read.has_value()) << read.error();
  return read.value_or(OnboardConfig{});
}

std::string rich_config_text() {
  return read_file(std::string(ZELK_TEST_SOURCE_DIR) + "/tests/onboarding/fixtures/rich-config.json");
}

struct World : ScratchHome {
  std::string project = scratch.path("project");

  World() { fs::create_directories(home); }
  Result<Json> onboard(const std::string& session_dir, const std::string& config) {
    return seed_session(seams, session_dir, config_from(config));
  }
};

// Every YAML file parses, and the texts that went through quoting read back as given.
void expect_yaml_reads_back(const Snapshot& shot, const std::string& root, const OnboardConfig& config) {
  std::set<std::string> names;
  for (const auto& [relative, content] : shot.files) {
    if (!relative.ends_with(".yaml")) continue;
    YAML::Node node;
    ASSERT_NO_THROW(node = YAML::Load(read_file(root + "/" + relative))) << relative;
    if (relative.find("registry/") != std::string::npos) {
      names.insert(node["name"].as<std::string>());
      EXPECT_EQ(node["state"].as<std::string>(), "IDLE");
    }
    if (relative.ends_with("zelk.yaml"))
      EXPECT_EQ(node["session"]["name"].as<std::string>(), config.session_name.value_or("default"));
  }
  std::set<std::string> expected;
  for (const auto& persona : config.accepted.value_or(std::vector<AcceptedPersona>{})) expected.insert(persona.name);
  EXPECT_EQ(names, expected);
}

TEST(SeedGolden, EmptyConfig) {
  World world;
  fs::create_directories(world.project);
  auto reply = world.onboard(world.project, "{}");
  ASSERT_TRUE(reply.has_value()) << reply.error();
  EXPECT_EQ(*reply, Json::parse(R"({"seeded":{"decisions":0,"messages":0,"personas":0,"tasks":0},
                                    "sessionPath":")" +
                                world.project + R"(","success":true})"));
  Snapshot shot = snapshot(world.scratch.root());
  expect_matches_golden(shot, "empty");
  expect_yaml_reads_back(shot, world.scratch.root(), OnboardConfig{});
}

// A Chief of Staff and seven others, duplicate initials, every task state, an unknown
// assignee, five live messages, an unknown decision sender, credentials and frameworks;
// then a second run on the same tree.
TEST(SeedGolden, RichConfigAndSecondRun) {
  World world;
  write_file(world.home + "/.zelk/sessions.json", R"([{"created": "2025-01-01T00:00:00Z", "path": "/elsewhere"}])");
  write_file(world.home + "/.zelk/credentials.env", "# mine\nGLOBAL_ONLY=keep-me-please\nOPENAI_API_KEY=old\n");
  write_file(world.project + "/.zelk/acp/events.jsonl", "{\"earlier\":true}\n");
  fs::create_directories(world.project + "/.zelk/acp/assumptions.jsonl");  // a folder where a log goes

  OnboardConfig config = config_from(rich_config_text());
  auto reply = world.onboard(world.project, rich_config_text());
  ASSERT_TRUE(reply.has_value()) << reply.error();
  EXPECT_EQ((*reply)["seeded"], Json::parse(R"({"decisions":2,"messages":5,"personas":8,"tasks":12})"));
  Snapshot first = snapshot(world.scratch.root());
  expect_matches_golden(first, "rich");
  expect_yaml_reads_back(first, world.scratch.root(), config);

  std::string register_before = read_file(world.home + "/.zelk/sessions.json");
  auto again = world.onboard(world.project, rich_config_text());
  ASSERT_TRUE(again.has_value()) << again.error();
  Snapshot second = snapshot(world.scratch.root());
  expect_matches_golden(second, "rich-second-run");
  EXPECT_EQ(read_file(world.home + "/.zelk/sessions.json"), register_before);
}

// The start-up fallback: the project is seeded into ~/.zelk itself.
TEST(SeedGolden, SessionDirectoryIsTheGlobalFolder) {
  World world;
  const std::string global = world.home + "/.zelk";
  auto reply = world.onboard(global, R"({"sessionName": "First", "frameworks": ["gemini"],
      "credentials": {"GEMINI_API_KEY": "gm-1234567890abc"},
      "accepted": [{"name": "Mirel", "title": "Chief of Staff", "harness": "Claude", "initials": "COS",
                    "role": "Chief of Staff", "jd": "Coordinates.", "isCoS": true}]})");
  ASSERT_TRUE(reply.has_value()) << reply.error();
  EXPECT_EQ((*reply)["sessionPath"], global);
  Snapshot shot = snapshot(world.scratch.root());
  expect_matches_golden(shot, "home-session");
  auto sessions = Json::parse(read_file(global + "/sessions.json"));
  ASSERT_EQ(sessions.size(), 1u);
  EXPECT_EQ(sessions[0]["path"], global);
  EXPECT_TRUE(fs::exists(global + "/.zelk/credentials.env"));
  EXPECT_TRUE(fs::exists(global + "/credentials.env"));
}

}  // namespace
}  // namespace zelk::onboarding
