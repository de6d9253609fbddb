#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"

#include "commands/common/fixture.hpp"
#include "lib/file_read.hpp"
#include "lib/json_read.hpp"
#include "onboarding/golden.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>

namespace zelk::onboarding {
namespace {

using common::Json;
using common::testing::fixed_seams;
using common::testing::FixedWorld;
using common::testing::read_file;

namespace fs = std::filesystem;
using namespace testing;

struct Obstacle {
  const char* why;
  std::function<void(const std::string& root, FixedWorld& world)> arrange;
  std::string config;
  const char* error;                  // @S@ is the session directory, @R@ the scratch root
  std::vector<const char*> not_left;  // relative to the scratch root: must not exist afterwards
};

const char* const kOnePersona =
    R"({"accepted": [{"name":"A","title":"T","harness":"H","initials":"A","role":"r","jd":"j"}]})";

void link_out(const std::string& root, const std::string& relative) {
  fs::create_directories(root + "/outside");
  fs::create_directories(fs::path(root + "/project/" + relative).parent_path());
  fs::create_symlink(root + "/outside", root + "/project/" + relative);
}

// A folder (with its ancestors) at a path relative to the scratch root.
std::function<void(const std::string&, FixedWorld&)> folder_at(std::string relative) {
  return [relative](const std::string& root, FixedWorld&) { fs::create_directories(root + "/" + relative); };
}

// Lists below 500 levels, each a kilobyte of input and half a megabyte pretty-printed.
std::string deep_calibration(std::size_t lists) {
  std::string text = "[";
  for (std::size_t i = 0; i < lists; ++i) text += (i ? "," : "") + std::string(500, '[') + std::string(500, ']');
  return R"({"calibration": )" + text + "]}";
}

const std::vector<Obstacle>& obstacles() {
  static const std::vector<Obstacle> rows = {
      {"a file where a skeleton folder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/agents", "x"); },
       "{}",
       "Failed to create @S@/agents: File exists",
       {"project/.zelk", "project/registry", "project/zelk.yaml"}},
      {"a file where an ancestor goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk", "x"); },
       "{}",
       "Failed to create @S@/.zelk: File exists",
       {"project/agents", "project/zelk.yaml"}},
      {"a file where the session folder goes",
       [](const std::string& root, FixedWorld&) {
         fs::remove(root + "/project");
         write_file(root + "/project", "x");
       },
       "{}",
       "Failed to create @S@/.zelk: Not a directory",
       {"home/.zelk/sessions.json"}},
      {"a file where the protocol folder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk/acp", "x"); },
       "{}",
       "Failed to create ACP directory: File exists",
       {"project/.zelk/receipts", "project/zelk.yaml"}},
      {"a file where a protocol subfolder goes",
       [](const std::string& root, FixedWorld&) { write_file(root + "/project/.zelk/acp/handoffs", "x"); },
       "{}",
       "Failed to create ACP subdirectory: File exists",
       {"project/.zelk/acp/leases", "project/.zelk/acp/blockers", "project/zelk.yaml"}},
      {"a folder where zelk.yaml goes",
       [](const std::string& root, FixedWorld&) { fs::create_directories(root + "/project/zelk.yaml"); },
       "{}",
       "Failed to write zelk.yaml: Is a directory",
       {"project/.zelk/acp/protocol-guard.jsonl", "home/.zelk/sessions.json"}},
      {"no home directory",
       [](const std::string&, FixedWorld& world) {
         world.env.erase("HOME");
         world.user_home = std::nullopt;
       },
       R"({"credentials": {"K": "v"}})",
       "Cannot resolve home directory",
       {"project/zelk.yaml", "project/.zelk/session-meta.json", "project/.zelk/credentials.env"}},
      {"HOME empty and the user database's home empty",
       [](const std::string&, FixedWorld& world) {
         world.env["HOME"] = "";
         world.user_home = "";
       },
       "{}",
       "Cannot resolve home directory",
       {"project/zelk.yaml", "project/.zelk"}},
      {"ZELK_HOME pointing at a file",
       [](const std::string& root, FixedWorld& world) {
         write_file(root + "/not-a-folder", "x");
         world.env["ZELK_HOME"] = root + "/not-a-folder";
       },
       R"({"credentials": {"K": "v"}, "frameworks": ["f"]})",
       "Failed to create credentials directory: File exists",
       {"home/.zelk/sessions.json", "project/zelk.yaml", "project/.zelk/credentials.env",
        "home/.zelk/credentials-meta.json"}},
      {"global credentials past the reader's limit",
       [](const std::string& root, FixedWorld&) {
         fs::create_directories(root + "/home/.zelk");
         std::ofstream(root + "/home/.zelk/credentials.env").close();
         fs::resize_file(root + "/home/.zelk/credentials.env", std::uintmax_t{17} << 20);
       },
       R"({"credentials": {"K": "v"}})",
       "Failed to write credentials: @R@/home/.zelk/credentials.env is larger than 16 MiB; fix or remove it",
       {"project/zelk.yaml", "home/.zelk/sessions.json", "project/.zelk/credentials.env"}},
      // What stands where the credential step rewrites a file: seen before the first write.
      {"a folder where the global credential file goes",
       folder_at("home/.zelk/credentials.env"),
       R"({"credentials": {"K": "v"}})",
       "Failed to write credentials: Is a directory",
       {"project/zelk.yaml", "home/.zelk/sessions.json", "project/.zelk/credentials.env"}},
      {"a folder where the session credential file goes",
       folder_at("project/.zelk/credentials.env"),
       R"({"credentials": {"K": "v"}})",
       "Failed to write credentials: Is a directory",
       {"project/zelk.yaml", "home/.zelk/sessions.json", "home/.zelk/credentials.env"}},
      {"a folder where the global frameworks list goes",
       folder_at("home/.zelk/credentials-meta.json"),
       R"({"credentials": {"K": "v"}, "frameworks": ["f"]})",
       "Failed to write credentials metadata: Is a directory",
       {"project/zelk.yaml", "home/.zelk/sessions.json", "project/.zelk/credentials.env",
        "home/.zelk/credentials.env"}},
      {"a FIFO where the global credential file goes",
       [](const std::string& root, FixedWorld&) {
         fs::create_directories(root + "/home/.zelk");
         ::mkfifo((root + "/home/.zelk/credentials.env").c_str(), 0600);
       },
       R"({"credentials": {"K": "v"}})",
       "Failed to write credentials: @R@/home/.zelk/credentials.env is not a regular file",
       {"project/zelk.yaml", "home/.zelk/sessions.json", "project/.zelk/credentials.env"}},
      // Links planted inside the session folder: writing through them would land outside.
      {"a link where the roles folder goes",
       [](const std::string& root, FixedWorld&) { link_out(root, "roles"); },
       kOnePersona,
       "Failed to create @S@/roles: @S@/roles is a symbolic link; onboarding writes only inside the session folder",
       {"project/.zelk", "project/zelk.yaml"}},
      {"a link where the agents folder goes",
       [](const std::string& root, FixedWorld&) { link_out(root, "agents"); },
       kOnePersona,
       "Failed to create @S@/agents: @S@/agents is a symbolic link; onboarding writes only inside the session folder",
       {"project/.zelk", "project/zelk.yaml"}},
      {"a link at zelk.yaml",
       [](const std::string& root, FixedWorld&) {
         write_file(root + "/outside.yaml", "kept\n");
         fs::create_symlink(root + "/outside.yaml", root + "/project/zelk.yaml");
       },
       "{}",
       "Failed to write zelk.yaml: @S@/zelk.yaml is a symbolic link; onboarding writes only inside the session folder",
       {"project/.zelk", "home/.zelk/sessions.json"}},
      {"a link at the session metadata",
       [](const std::string& root, FixedWorld&) {
         write_file(root + "/outside.json", "{}");
         fs::create_directories(root + "/project/.zelk");
         fs::create_symlink(root + "/outside.json", root + "/project/.zelk/session-meta.json");
       },
       "{}",
       "Failed to write .zelk/session-meta.json: @S@/.zelk/session-meta.json is a symbolic link; onboarding writes "
       "only inside the session folder",
       {"project/zelk.yaml", "project/agents", "home/.zelk/sessions.json"}},
      {"a link where a persona's role folder goes",
       [](const std::string& root, FixedWorld&) { link_out(root, "roles/t-a"); },
       kOnePersona,
       "Failed to write roles/t-a: @S@/roles/t-a is a symbolic link; onboarding writes only inside the session folder",
       {"project/zelk.yaml", "project/agents"}},
      {"a link at the protocol event log",
       [](const std::string& root, FixedWorld&) {
         write_file(root + "/outside.jsonl", "");
         fs::create_directories(root + "/project/.zelk/acp");
         fs::create_symlink(root + "/outside.jsonl", root + "/project/.zelk/acp/events.jsonl");
       },
       kOnePersona,
       "Failed to write .zelk/acp/events.jsonl: @S@/.zelk/acp/events.jsonl is a symbolic link; onboarding writes "
       "only inside the session folder",
       {"project/zelk.yaml"}},
      // A kilobyte of deep lists pretty-prints to half a megabyte: 0.2 MB would write 100 MB.
      {"a calibration that pretty-prints past the write limit",
       [](const std::string&, FixedWorld&) {},
       deep_calibration(200),
       "Onboarding would write more than 16 MiB",
       {"project/zelk.yaml", "project/.zelk", "home/.zelk/sessions.json"}},
  };
  return rows;
}

// Every file below a folder with its content, to compare a folder before and after.
std::map<std::string, std::string> contents_of(const std::string& folder) {
  std::map<std::string, std::string> seen;
  if (!fs::is_directory(folder)) return seen;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    if (entry.is_symlink()) seen[path] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file()) seen[path] = fs::file_size(entry.path()) > (1u << 20) ? "big" : read_file(path);
    else seen[path] = "folder";
  }
  return seen;
}

// Each obstacle stops the run with its text before anything is written: the session folder,
// the home folder and whatever lies outside stay as they were.
TEST(SeedFailures, FatalStepsStopWithTheirTextBeforeWriting) {
  for (const auto& row : obstacles()) {
    SCOPED_TRACE(row.why);
    TempDir scratch;
    auto world = std::make_shared<FixedWorld>();
    world->env["HOME"] = scratch.path("home");
    fs::create_directories(scratch.path("home"));
    fs::create_directories(scratch.path("project"));
    row.arrange(scratch.root(), *world);
    const auto before = contents_of(scratch.root());
    auto args = read_json(row.config);
    ASSERT_TRUE(args.has_value()) << args.error();
    auto config = read_onboard_config(*args);
    ASSERT_TRUE(config.has_value());
    auto reply = seed_session(fixed_seams(world), scratch.path("project"), *config);
    ASSERT_FALSE(reply.has_value());
    EXPECT_EQ(reply.error(),
              replace_all(replace_all(row.error, "@S@", scratch.path("project")), "@R@", scratch.root()));
    for (const char* path : row.not_left) EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.path(path)))) << path;
    EXPECT_EQ(contents_of(scratch.root()), before);
  }
}

// A write that fails half-way (a full disk; here the process's file size limit) leaves the
// file that was to be replaced as it stood: every file onboarding rewrites is written beside
// it and renamed into place. The run goes on in a child process, which carries the limit.
TEST(SeedFailures, ACutOffRewriteLeavesTheOldFile) {
  struct Row {
    const char* file;  // relative to the session folder
    rlim_t limit;      // bytes any one file may reach in the child
    const char* config;
  };
  const std::string long_text(3000, 'd');
  const Row rows[] = {
      {"zelk.yaml", 100, "{}"},
      {".zelk/session-meta.json", 1500, "{\"projectDescription\": \"@LONG@\"}"},
      {".zelk/decisions.json", 1500,
       "{\"firstDecisions\": [{\"from\": \"[A]\", \"proposal\": \"@LONG@\", \"actions\": []}]}"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.file);
    TempDir scratch;
    auto world = std::make_shared<FixedWorld>();
    world->env["HOME"] = scratch.path("home");
    const std::string old_text = "old content that must survive\n";
    write_file(scratch.path("project/") + row.file, old_text);
    auto config = read_onboard_config(Json::parse(replace_all(row.config, "@LONG@", long_text)));
    ASSERT_TRUE(config.has_value());

    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);
      struct rlimit limit {
        row.limit, row.limit
      };
      ::setrlimit(RLIMIT_FSIZE, &limit);
      (void)seed_session(fixed_seams(world), scratch.path("project"), *config);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(read_file(scratch.path("project/") + row.file), old_text);
    for (const auto& entry : fs::directory_iterator(fs::path(scratch.path("project/") + row.file).parent_path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
  }
}

// A register that does not read as an array, or that cannot be read at all (past the
// reader's limit), counts as empty: the project is registered and the old file kept aside.
TEST(SeedFailures, UnparsableRegisterIsMovedAsideNotLost) {
  const std::string past_the_limit = "[" + std::string(kStoredFileLimit, ' ') + "]";
  for (const std::string& stored :
       {std::string("{}"), std::string("["), std::string("[1] trailing"), std::string("\xff\xfe"), past_the_limit}) {
    SCOPED_TRACE(stored.substr(0, 20));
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

// Numbers beyond the range of doubles read as the nearest one: a hand-edited register
// holding one keeps its projects, nothing is moved aside.
TEST(SeedFailures, RegisterWithNumbersOutOfRangeIsKept) {
  for (const char* number : {"1e-400", "2e-324", "1e400", "-1e400"}) {
    SCOPED_TRACE(number);
    TempDir scratch;
    auto world = std::make_shared<FixedWorld>();
    world->env["HOME"] = scratch.path("home");
    const std::string stored =
        R"([{"path": "/elsewhere", "created": "2026-01-01T00:00:00Z", "weight": )" + std::string(number) + "}]";
    write_file(scratch.path("home/.zelk/sessions.json"), stored);
    ASSERT_TRUE(seed_session(fixed_seams(world), scratch.path("project"), OnboardConfig{}).has_value());
    auto sessions = Json::parse(read_file(scratch.path("home/.zelk/sessions.json")));
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0]["path"], "/elsewhere");
    EXPECT_EQ(sessions[1]["path"], scratch.path("project"));
    for (const auto& entry : fs::directory_iterator(scratch.path("home/.zelk")))
      EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
  }
}

// A global credential file that does not read back as text stops the run with its path
// before anything is written (no skeleton, no register entry); its keys stay as they were.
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
  EXPECT_FALSE(fs::exists(scratch.path("project/zelk.yaml")));
  EXPECT_FALSE(fs::exists(scratch.path("home/.zelk/sessions.json")));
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
  EXPECT_EQ(read_file(scratch.path("home/.zelk/credentials-meta.json")),
            "{\n  \"frameworks\": [\n    \"claude\"\n  ]\n}");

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
  EXPECT_TRUE(is_too_deep(
      read_json(R"({"config":{"calibration":)" + std::string(30000, '[') + std::string(30000, ']') + "}}").error()));
}

TEST(SeedFailures, TaskIdsThatAreNoPlainFileName) {
  TempDir scratch;
  auto world = std::make_shared<FixedWorld>();
  world->env["HOME"] = scratch.path("home");
  Json config =
      Json::parse(R"({"accepted": [{"name":"A","title":"T","harness":"H","initials":"A","role":"r","jd":"j"}]})");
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
