/*
 * Runs the "session/switch" route against an application whose daemon slot holds a real child
 * process and whose proxy handle holds a stop signal the test can watch. A refused request must
 * leave the daemon, the proxy and the session directory as they were. Once a request is accepted,
 * the old daemon and proxy are stopped before the new daemon is known to work, so a later failure
 * keeps the old directory but not the old daemon. The tests that need a daemon which really
 * answers are skipped when the build folder has none.
 */
#include "commands/session_switch.hpp"
#include "commands/command_harness.hpp"
#include "yeln/stop_signal.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

namespace zelk::testing {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A harmless long-lived process stands in for the daemon, since these tests only look at whether
// it is still alive. It throws on failure because gtest's ASSERT macros cannot be used in a
// function that returns a value.
daemon::ChildProcess start_sleeper() {
  auto child = daemon::ChildProcess::spawn("sleep", {"60"});
  if (!child) throw std::runtime_error("spawn sleep: " + child.error());
  return std::move(*child);
}

// Signal 0 delivers nothing and only asks whether the pid exists. A zombie still exists, so this
// turns true only after the process has been collected as well as ended. With a short limit it
// also serves the opposite check, that a process is still there.
bool gone(pid_t pid, std::chrono::milliseconds limit = 3000ms) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// The kernel separates the arguments with NUL bytes, which std::string keeps, so a search for a
// path that is a single argument works on the whole text.
std::string command_line(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The application with a running "daemon" and a running proxy handle to be replaced.
struct SwitchFixture {
  explicit SwitchFixture(std::string current, std::optional<std::string> resource_dir) : t(std::move(current)) {
    // Eight steps of 25 ms come to 200 ms, which keeps the test of a socket that never appears
    // short. Tests that start a working daemon raise both values after construction.
    t.app.timings.switch_wait_step = 25ms;
    t.app.timings.switch_wait_tries = 8;
    // The lambda has a name so that its captures outlive the coroutine, which reads them through
    // the closure while it runs.
    auto prepare = [&]() -> asio::awaitable<void> {
      auto slot = co_await t.state.daemon.lock();
      *slot = start_sleeper();
      auto handle = co_await t.state.yeln_handle.lock();
      *handle = yeln::YelnHandle{stop, 9340};
      auto resources = co_await t.state.resource_dir.lock();
      *resources = resource_dir;
    };
    t.run(prepare());
    old_daemon = t.run(pid_in_slot());
  }

  // Gives -1 for an empty slot, which no running process can have as its pid.
  asio::awaitable<pid_t> pid_in_slot() {
    auto slot = co_await t.state.daemon.lock();
    co_return *slot ? (*slot)->pid() : -1;
  }
  pid_t daemon_pid() { return t.run(pid_in_slot()); }
  std::string current() { return t.run(t.state.session_dir.copy()); }
  bool proxy_handle_present() {
    auto read = [&]() -> asio::awaitable<bool> {
      auto handle = co_await t.state.yeln_handle.copy();
      co_return handle.has_value();
    };
    return t.run(read());
  }
  Result<Json> switch_to(Json body) {
    return t.invoke("api_call", Json{{"route", "session/switch"}, {"body", std::move(body)}});
  }

  TestApp t;
  // Shared with the proxy handle, so the test can still ask whether it was stopped after the
  // switch has taken the handle out of the state.
  std::shared_ptr<yeln::StopSignal> stop = std::make_shared<yeln::StopSignal>();
  pid_t old_daemon = -1;
};

struct Refused {
  const char* why;
  Json body;
  std::string error;  // "<dir>" stands for the scratch folder
};
void PrintTo(const Refused& r, std::ostream* os) { *os << r.why; }

class SwitchRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(SwitchRefused, ChangesNothing) {
  TempDir current, uninitialised;
  SwitchFixture f(current.root(), std::nullopt);
  // Swaps the five characters of "<dir>" for the real path and keeps what follows, including an
  // embedded NUL. The same function fills in the request and the expected error, so the two agree.
  auto replace = [&](std::string s) {
    if (auto at = s.find("<dir>"); at != std::string::npos) s.replace(at, 5, uninitialised.root());
    return s;
  };
  Json body = GetParam().body;
  // The body may be null or hold a number as its path; those go through unchanged, and the checks
  // run in this order because a string can only be read from a string member.
  if (body.is_object() && body.contains("session_path") && body["session_path"].is_string())
    body["session_path"] = replace(body["session_path"].get<std::string>());
  auto answer = f.switch_to(body);
  ASSERT_FALSE(answer.has_value());
  EXPECT_EQ(answer.error(), replace(GetParam().error));
  EXPECT_EQ(f.daemon_pid(), f.old_daemon);
  // Expects the full 50 ms to pass with the old daemon still there; a matching pid in the slot
  // alone would not show that it is alive.
  EXPECT_FALSE(gone(f.old_daemon, 50ms));
  EXPECT_TRUE(f.proxy_handle_present());
  EXPECT_FALSE(f.stop->stopped());
  EXPECT_EQ(f.current(), current.root());
}

// The lengths in the "nul" case keep the bytes after the NUL: "<dir>", the NUL and "/x" make 8,
// and the 25 characters of message before them make 33. The error must repeat the path in full,
// not cut at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitchRefused,
    ::testing::Values(Refused{"no_body", nullptr, "session_path is required"},
                      Refused{"no_member", Json::object(), "session_path is required"},
                      Refused{"number", {{"session_path", 5}}, "session_path is required"},
                      Refused{"no_zelk_yaml", {{"session_path", "<dir>"}}, "No ZELK session found at <dir>"},
                      Refused{"nul",
                              {{"session_path", std::string("<dir>\0/x", 8)}},
                              std::string("No ZELK session found at <dir>\0/x", 33)}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(SessionSwitch, SocketNeverAppearing) {
  TempDir current, next, resources;
  write_file(next.path("zelk.yaml"), "name: next\n");
  // The timer keeps node running without ever making a socket, so the switch fails by running out
  // of tries and not because the daemon exited.
  write_file(resources.path("daemon-bundle.cjs"), "setInterval(() => {}, 1000);\n");
  SwitchFixture f(current.root(), resources.root());

  auto answer = f.switch_to({{"session_path", next.root()}});
  ASSERT_FALSE(answer.has_value());
  EXPECT_EQ(answer.error(), "Daemon socket did not appear at " + next.root() + "/.zelk/zelk.sock");
  EXPECT_TRUE(gone(f.old_daemon));
  EXPECT_TRUE(f.stop->stopped());
  EXPECT_FALSE(f.proxy_handle_present());
  // The new daemon stays in the slot although the switch failed, while the session directory below
  // still names the old project.
  pid_t fresh = f.daemon_pid();
  ASSERT_GT(fresh, 0);
  EXPECT_NE(command_line(fresh).find(next.root()), std::string::npos);
  EXPECT_EQ(f.current(), current.root());
}

TEST(SessionSwitch, NoDaemonScriptReportsTheSpawnError) {
  TempDir current, next, resources;
  write_file(next.path("zelk.yaml"), "name: next\n");
  SwitchFixture f(current.root(), resources.root());
  f.t.app.build_source_dir = resources.root();  // no development daemons either

  auto answer = f.switch_to({{"session_path", next.root()}});
  ASSERT_FALSE(answer.has_value());
  EXPECT_EQ(answer.error(), "Cannot locate daemon-bundle.cjs. Ensure Node.js packages are built.");
  EXPECT_TRUE(gone(f.old_daemon));
  // The old daemon was stopped before the script was looked for, so the failed start leaves the
  // slot empty.
  EXPECT_EQ(f.daemon_pid(), -1);
  EXPECT_EQ(f.current(), current.root());
}

// The stand-in daemon the build places beside the programs.
std::string stand_in_folder() { return ZELK_TEST_BINARY_DIR; }
bool have_stand_in() { return fs::exists(stand_in_folder() + "/daemon-bundle.cjs"); }

TEST(SessionSwitch, SwitchesToAFreshDaemon) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir current, next;
  write_file(next.path("zelk.yaml"), "name: next\n");
  SwitchFixture f(current.root(), stand_in_folder());
  // The node daemon may take long to start on a loaded machine; the wait ends when it is up.
  f.t.app.timings.switch_wait_step = 250ms;
  // 240 tries of 250 ms allow up to a minute.
  f.t.app.timings.switch_wait_tries = 240;

  auto answer = f.switch_to({{"session_path", next.root()}});
  ASSERT_TRUE(answer.has_value()) << answer.error();
  // Compared as text, so the order of the members counts too.
  EXPECT_EQ(answer->dump(), R"({"ok":true,"sessionPath":")" + next.root() + R"("})");
  EXPECT_TRUE(gone(f.old_daemon));
  EXPECT_TRUE(f.stop->stopped());
  EXPECT_EQ(f.current(), next.root());
  // A daemon route answered after the switch shows that requests reach the new daemon, not just
  // that its socket file exists.
  auto agents = f.t.invoke("api_call", Json{{"route", "agents"}});
  EXPECT_TRUE(agents.has_value()) << agents.error();
}

TEST(SessionSwitch, OverlappingSwitchesEndInStep) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir current, a, b;
  write_file(a.path("zelk.yaml"), "name: a\n");
  write_file(b.path("zelk.yaml"), "name: b\n");
  SwitchFixture f(current.root(), stand_in_folder());
  // Each round starts node daemons, which can take many seconds at the head of a full run on
  // a busy machine; the wait ends when the daemon is up.
  f.t.app.timings.switch_wait_step = 250ms;
  f.t.app.timings.switch_wait_tries = 240;

  for (int round = 0; round < 3; ++round) {
    std::promise<Result<Json>> first, second;
    auto args = [](const TempDir& d) {
      return Json{{"route", "session/switch"}, {"body", {{"session_path", d.root()}}}};
    };
    // Both switches are sent before either answer is awaited, so they can overlap. A promise can
    // be set only once, hence a new pair in each round.
    dispatch_command(f.t.app, "api_call", args(a), [&](Result<Json> r) { first.set_value(std::move(r)); });
    dispatch_command(f.t.app, "api_call", args(b), [&](Result<Json> r) { second.set_value(std::move(r)); });
    auto first_answer = first.get_future().get();
    ASSERT_TRUE(first_answer.has_value()) << first_answer.error();
    auto second_answer = second.get_future().get();
    ASSERT_TRUE(second_answer.has_value()) << second_answer.error();
    std::string now = f.current();
    pid_t running = f.daemon_pid();
    ASSERT_GT(running, 0);
    // Either project may win, so the test does not name one: it only requires the running daemon's
    // arguments to contain the directory the state reports.
    EXPECT_NE(command_line(running).find(now), std::string::npos) << "daemon and directory of different projects";
  }
}

}  // namespace
}  // namespace zelk::testing
