#include "daemon/supervisor.hpp"

#include "support/async.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace zelk::daemon {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::wait_until;

const std::string kFixtures = ZELK_TEST_SOURCE_DIR "/tests/support/fixtures";
const char* kNoScript = "Cannot locate daemon-bundle.cjs. Ensure Node.js packages are built.";
const char* kNoNode = "Node.js not found. Install Node.js 20+ to run the ZELK daemon.";

// Exited (a zombie not yet collected counts) or already collected. A process collected
// between the open and the read fails the read (ESRCH), which the stream throws.
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  if (!stat) return true;
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(stat), {});
  } catch (const std::ios_base::failure&) {
    return true;
  }
  auto close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

// Probes that answer from a list and note every call, in order.
struct FakeNode {
  std::set<std::string> runnable;
  std::optional<std::string> which;
  std::vector<std::string> calls;

  NodeProbes probes() {
    return NodeProbes{
        .runs_version =
            [this](const std::string& p) {
              calls.push_back(p);
              return runnable.contains(p);
            },
        .which_node =
            [this] {
              calls.push_back("which");
              return which;
            },
    };
  }
};

// ---- Where the script is looked for ------------------------------------------------------

struct ScriptCase {
  const char* name;
  std::vector<std::string> files;       // below the test folder; the build source folder is src/
  bool with_resource_dir;               // the resource folder is res/
  std::optional<std::string> expected;  // below the test folder
};

class ScriptSearch : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptSearch, FirstExistingCandidateWins) {
  const ScriptCase& c = GetParam();
  TempDir tmp;
  tmp.mkdir("src");
  tmp.mkdir("res");
  for (const auto& f : c.files) tmp.write(f, "//\n");
  auto resource = c.with_resource_dir ? std::optional(tmp.path("res")) : std::nullopt;
  auto found = find_daemon_script(resource, tmp.path("src"));
  if (!c.expected) {
    EXPECT_EQ(found, std::nullopt);
  } else {
    EXPECT_EQ(found, tmp.path(*c.expected));
  }
}

const std::vector<std::string> every_candidate = {"res/resources/daemon-bundle.cjs",
                                                  "res/daemon-bundle.cjs",
                                                  "desktop/lib/daemon-bundle.cjs",
                                                  "daemon/dist/main.js",
                                                  "daemon/dist/index.js",
                                                  "src/resources/daemon-bundle.cjs"};

std::vector<std::string> from(std::size_t first) {
  return {every_candidate.begin() + static_cast<long>(first), every_candidate.end()};
}

INSTANTIATE_TEST_SUITE_P(
    Supervisor, ScriptSearch,
    ::testing::Values(ScriptCase{"resources_subfolder_first", from(0), true, "res/resources/daemon-bundle.cjs"},
                      ScriptCase{"resource_folder_itself", from(1), true, "res/daemon-bundle.cjs"},
                      // Development trees are canonicalised: no "src/.." left in the path.
                      ScriptCase{"desktop_lib", from(2), true, "desktop/lib/daemon-bundle.cjs"},
                      ScriptCase{"dist_main", from(3), true, "daemon/dist/main.js"},
                      ScriptCase{"dist_index", from(4), true, "daemon/dist/index.js"},
                      ScriptCase{"source_resources", from(5), true, "src/resources/daemon-bundle.cjs"},
                      ScriptCase{"no_resource_dir_skips_its_copies", from(0), false, "desktop/lib/daemon-bundle.cjs"},
                      ScriptCase{"no_resource_dir_no_tree", {"res/daemon-bundle.cjs"}, false, std::nullopt},
                      ScriptCase{"nothing", {}, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- How Node.js is found ----------------------------------------------------------------

struct NodeCase {
  const char* name;
  std::set<std::string> runnable;
  std::optional<std::string> which;
  std::optional<std::string> expected;
  std::vector<std::string> calls;
};

class NodeSearch : public ::testing::TestWithParam<NodeCase> {};

TEST_P(NodeSearch, TriesPathThenFixedFoldersThenWhich) {
  const NodeCase& c = GetParam();
  FakeNode node{c.runnable, c.which, {}};
  EXPECT_EQ(find_node(node.probes()), c.expected);
  EXPECT_EQ(node.calls, c.calls);
}

const std::vector<std::string> all_calls = {"node", "/usr/local/bin/node", "/opt/homebrew/bin/node", "which"};

INSTANTIATE_TEST_SUITE_P(
    Supervisor, NodeSearch,
    ::testing::Values(
        NodeCase{"on_path", {"node", "/usr/local/bin/node"}, "/x/node\n", "node", {"node"}},
        NodeCase{
            "usr_local", {"/usr/local/bin/node"}, std::nullopt, "/usr/local/bin/node", {"node", "/usr/local/bin/node"}},
        NodeCase{"only_homebrew",
                 {"/opt/homebrew/bin/node"},
                 std::nullopt,
                 "/opt/homebrew/bin/node",
                 {"node", "/usr/local/bin/node", "/opt/homebrew/bin/node"}},
        NodeCase{"which_trimmed", {}, "  /elsewhere/bin/node \n", "/elsewhere/bin/node", all_calls},
        NodeCase{"which_white_space_only", {}, " \n\t ", std::nullopt, all_calls},
        NodeCase{"which_failed", {}, std::nullopt, std::nullopt, all_calls}),
    [](const auto& info) { return std::string(info.param.name); });

// The real probes on this machine: node is on the PATH.
TEST(SystemProbes, FindNodeOnThePath) {
  auto probes = system_node_probes();
  EXPECT_TRUE(probes.runs_version("node"));
  EXPECT_FALSE(probes.runs_version("/nonexistent/node"));
  auto which = probes.which_node();
  ASSERT_TRUE(which);
  EXPECT_THAT(*which, ::testing::EndsWith("node\n"));
}

// ---- Spawning ------------------------------------------------------------------------------

class Spawn : public ::testing::Test {
 protected:
  // A resource folder holding `fixture` as the daemon script.
  std::string resources_with(const std::string& fixture) {
    fs::create_directories(tmp.path("res"));
    fs::copy_file(kFixtures + "/" + fixture, tmp.path("res/daemon-bundle.cjs"), fs::copy_options::overwrite_existing);
    return tmp.path("res");
  }
  std::string empty_source() { return tmp.mkdir("src"); }

  TempDir tmp;
  std::string session = tmp.mkdir("session");
};

// Failures leave a running daemon in the slot alone; without a script Node is not looked for.
TEST_F(Spawn, FailuresLeaveSlotUnchanged) {
  std::optional<ChildProcess> slot;
  auto sleeper = ChildProcess::spawn("sleep", {"100"});
  ASSERT_TRUE(sleeper) << sleeper.error();
  slot.emplace(std::move(*sleeper));
  const pid_t running = slot->pid();

  FakeNode node{{"node"}, std::nullopt, {}};
  auto no_script = spawn_daemon(slot, session, std::nullopt, empty_source(), node.probes());
  EXPECT_EQ(no_script, Result<void>(fail(kNoScript)));
  EXPECT_TRUE(node.calls.empty());

  FakeNode none{{}, " ", {}};
  auto res = resources_with("idle-daemon.cjs");
  EXPECT_EQ(spawn_daemon(slot, session, res, empty_source(), none.probes()), Result<void>(fail(kNoNode)));

  FakeNode missing{{}, "/nonexistent/bin/node\n", {}};
  EXPECT_EQ(spawn_daemon(slot, session, res, empty_source(), missing.probes()),
            Result<void>(fail("Failed to spawn daemon: No such file or directory")));

  ASSERT_TRUE(slot);
  EXPECT_EQ(slot->pid(), running);
  EXPECT_FALSE(process_gone(running));
}

// The daemon runs as `node <script> <session>` and keeps running although it fills both
// output pipes: it creates its socket only after writing a megabyte to each.
TEST_F(Spawn, StartsNodeWithScriptAndSessionAndDrainsOutput) {
  std::optional<ChildProcess> slot;
  ASSERT_EQ(spawn_daemon(slot, session, resources_with("socket-daemon.cjs"), empty_source()), Result<void>());
  ASSERT_TRUE(slot);
  EXPECT_TRUE(wait_until([&] { return fs::exists(session + "/.zelk/zelk.sock"); })) << "daemon did not come up";
  EXPECT_FALSE(process_gone(slot->pid()));
}

TEST_F(Spawn, ReplacingKillsThePreviousDaemonAndReleaseKillsTheLast) {
  std::optional<ChildProcess> slot;
  auto res = resources_with("idle-daemon.cjs");
  ASSERT_EQ(spawn_daemon(slot, session, res, empty_source()), Result<void>());
  const pid_t first = slot->pid();
  ASSERT_EQ(spawn_daemon(slot, session, res, empty_source()), Result<void>());
  const pid_t second = slot->pid();
  EXPECT_NE(first, second);
  EXPECT_TRUE(wait_until([&] { return process_gone(first); })) << "first daemon still runs";
  EXPECT_FALSE(process_gone(second));
  slot.reset();
  EXPECT_TRUE(wait_until([&] { return process_gone(second); })) << "last daemon still runs";
}

// The daemon goes with the thread that started it, however that ends: here a thread that
// exits while the child value is kept (so nothing sends SIGKILL on release).
TEST_F(Spawn, DaemonDiesWithItsStarter) {
  std::optional<ChildProcess> slot;
  auto res = resources_with("idle-daemon.cjs");
  std::thread([&] { ASSERT_EQ(spawn_daemon(slot, session, res, empty_source()), Result<void>()); }).join();
  ASSERT_TRUE(slot);
  EXPECT_TRUE(wait_until([&] { return process_gone(slot->pid()); }));
}

// A daemon that exits on its own is collected when it exits, not left a zombie until the
// slot is next replaced; releasing it afterwards signals nothing.
TEST_F(Spawn, ChildThatExitsIsCollectedAtOnce) {
  auto child = ChildProcess::spawn("sh", {"-c", "exit 3"});
  ASSERT_TRUE(child) << child.error();
  const pid_t pid = child->pid();
  EXPECT_TRUE(wait_until([&] { return !fs::exists("/proc/" + std::to_string(pid)); }))
      << "exited child still listed (a zombie)";
  child->kill();
  EXPECT_EQ(child->pid(), -1);
}

// Entries of a /proc folder of this process (its threads, its open descriptors).
std::size_t count_entries(const std::string& folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::vector<pid_t> pids_listed_in(const std::string& file) {
  std::ifstream in(file);
  std::vector<pid_t> pids;
  for (pid_t pid; in >> pid;) pids.push_back(pid);
  return pids;
}

// A daemon whose own child shares its output pipes: replacing it (as each project switch
// does) and releasing the last one ends both, and the app keeps no thread or descriptor for
// them, although nothing but the daemon itself has exited when the app stops reading.
TEST_F(Spawn, ReplacingEndsWhatTheDaemonStartedAndLeavesNothingBehind) {
  constexpr int kCycles = 8;
  auto res = resources_with("parent-daemon.cjs");
  const std::string children = session + "/.zelk/children";
  const std::size_t threads = count_entries("/proc/self/task");
  const std::size_t descriptors = count_entries("/proc/self/fd");

  std::optional<ChildProcess> slot;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    ASSERT_EQ(spawn_daemon(slot, session, res, empty_source()), Result<void>());
    ASSERT_TRUE(wait_until([&] { return pids_listed_in(children).size() == static_cast<std::size_t>(cycle); }))
        << "daemon " << cycle << " did not start its child";
  }
  slot.reset();

  auto started = pids_listed_in(children);
  for (pid_t child : started)
    EXPECT_TRUE(wait_until([&] { return process_gone(child); })) << "the daemon's child " << child << " still runs";
  EXPECT_TRUE(wait_until([&] { return count_entries("/proc/self/task") <= threads; }))
      << count_entries("/proc/self/task") << " threads, " << threads << " before";
  EXPECT_TRUE(wait_until([&] { return count_entries("/proc/self/fd") <= descriptors; }))
      << count_entries("/proc/self/fd") << " descriptors, " << descriptors << " before";
}

// A daemon that exits on its own takes its group with it and is not read any further.
TEST_F(Spawn, ADaemonThatExitsTakesItsGroupAlong) {
  const std::string pid_file = tmp.path("child.pid");
  const std::size_t threads = count_entries("/proc/self/task");
  auto child = ChildProcess::spawn("sh", {"-c", "sleep 1000 & echo $! > " + pid_file + "; exec sleep 0.2"});
  ASSERT_TRUE(child) << child.error();
  ASSERT_TRUE(wait_until([&] { return pids_listed_in(pid_file).size() == 1; }));
  const pid_t grandchild = pids_listed_in(pid_file)[0];
  EXPECT_TRUE(wait_until([&] { return process_gone(grandchild); })) << "the daemon's child still runs";
  EXPECT_TRUE(wait_until([&] { return count_entries("/proc/self/task") <= threads; }));
}

}  // namespace
}  // namespace zelk::daemon
