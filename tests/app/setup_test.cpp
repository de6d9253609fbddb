/*
 * Runs setup_app on a temporary session folder, with fixture scripts as the daemon and a counter
 * in place of the poller. The tests differ in when zelk.yaml is written, before or after the call,
 * and in which script stands in the resource folder. They then watch three signs from outside: the
 * number of poller starts, the pid held in the shared AppState and the socket file. Set-up goes on
 * in the pool after setup_app returns, so results are waited for and absences are checked after a
 * pause.
 */
#include "app/setup.hpp"

#include "daemon/start.hpp"
#include "support/async.hpp"
#include "support/recording_event_sink.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <filesystem>
#include <thread>

namespace zelk {
namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::run_on_pool;
using testing::TempDir;
using testing::wait_until;

const std::string kFixtures = ZELK_TEST_SOURCE_DIR "/tests/support/fixtures";

// Returns at once instead of looping, so the counter equals the number of times set-up launched a
// poller. The atomic must outlive the pool's work, as only its address is held.
asio::awaitable<void> count_start(std::atomic<int>* starts) {
  starts->fetch_add(1);
  co_return;
}

class SetupStep : public ::testing::Test {
 protected:
  SetupStep() {
    app.timings.config_poll = 50ms;
    app.timings.socket_wait_step = 20ms;
    app.timings.socket_wait_tries = 250;
    app.build_source_dir = tmp.mkdir("src");  // no development daemons in there
  }

  // The fixture is copied under the bundle's own name, whichever script it is. copy_file throws
  // when the target already exists, so a test can call this once.
  std::string resources_with(const std::string& fixture) {
    fs::create_directories(tmp.path("res"));
    fs::copy_file(kFixtures + "/" + fixture, tmp.path("res/daemon-bundle.cjs"));
    return tmp.path("res");
  }

  SetupOptions recording() {
    return {.start_poller = [this](App&) { return count_start(&poller_starts); }};
  }

  // Blocks the test thread while a pool thread takes the daemon lock. The state goes in as a
  // parameter, so the coroutine's frame holds the reference and needs nothing from the lambda
  // object. An empty slot gives nullopt.
  std::optional<pid_t> daemon_pid() {
    return run_on_pool(app.executor, [](AppState& state) -> asio::awaitable<std::optional<pid_t>> {
      auto held = co_await state.daemon.lock();
      co_return *held ? std::optional((*held)->pid()) : std::nullopt;
    }(state));
  }

  // The order of these members matters: session is made inside tmp, state is built from session,
  // and app refers to pool, state and sink. The pool is declared after state and sink, so its
  // destructor joins the threads before those two go.
  TempDir tmp;
  std::string session = tmp.mkdir("session");
  std::string socket = session + "/.zelk/zelk.sock";
  AppState state{session};
  testing::RecordingEventSink sink;
  asio::thread_pool pool{2};
  App app{.executor = pool.get_executor(), .state = state, .events = sink};
  std::atomic<int> poller_starts{0};
};

TEST_F(SetupStep, ConfiguredSessionStartsDaemonThenPollerOnceSocketExists) {
  tmp.write("session/zelk.yaml", "name: x\n");
  auto res = resources_with("socket-daemon.cjs");
  setup_app(app, session, res, recording());
  EXPECT_EQ(run_on_pool(app.executor, state.resource_dir.copy()), res);
  ASSERT_TRUE(wait_until([&] { return poller_starts == 1; }));
  // Checked once, without waiting: the poller has already started, so the socket must be there by
  // now.
  EXPECT_TRUE(fs::exists(socket)) << "poller started before the socket appeared";
  EXPECT_TRUE(daemon_pid());
  // Two config_poll periods (2 x 50ms), time for a wrong second start to show in the count.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(poller_starts, 1);
}

// A fresh install: nothing starts until onboarding writes zelk.yaml, then the daemon comes up
// on the next test of the file.
TEST_F(SetupStep, FreshSessionWaitsForConfigFile) {
  setup_app(app, session, resources_with("socket-daemon.cjs"), recording());
  // Five polls of 50ms, 250ms in all, during which the missing file must hold everything back.
  std::this_thread::sleep_for(5 * app.timings.config_poll);
  EXPECT_EQ(poller_starts, 0);
  EXPECT_FALSE(daemon_pid());

  tmp.write("session/zelk.yaml", "name: x\n");
  EXPECT_TRUE(wait_until([&] { return daemon_pid().has_value(); }));
  EXPECT_TRUE(wait_until([&] { return poller_starts == 1; }));
  EXPECT_TRUE(fs::exists(socket));
}

// The wizard writes zelk.yaml and switches to the project at once, which starts the daemon:
// the set-up step that was waiting for the file keeps that daemon and only starts the poller.
TEST_F(SetupStep, FreshSessionKeepsTheDaemonAProjectSwitchStarted) {
  auto res = resources_with("socket-daemon.cjs");
  setup_app(app, session, res, recording());
  // Plays the part of the project switch while the set-up step is still polling for the file. It
  // shares the daemon slot and uses the fixture's own wait of 250 steps of 20ms, about 5s.
  auto started = run_on_pool(app.executor, daemon::start_daemon_and_wait(state.daemon, session, res,
                                                                         app.build_source_dir, socket, {20ms, 250}));
  ASSERT_TRUE(started.has_value() && *started);
  auto switched = daemon_pid();
  ASSERT_TRUE(switched);

  // Only now can the waiting step go on, and it finds the slot already filled.
  tmp.write("session/zelk.yaml", "name: x\n");
  EXPECT_TRUE(wait_until([&] { return poller_starts == 1; }));
  std::this_thread::sleep_for(3 * app.timings.config_poll);
  EXPECT_EQ(daemon_pid(), switched) << "the set-up step replaced the daemon the switch started";
  EXPECT_EQ(poller_starts, 1);
}

TEST_F(SetupStep, PollerStartsEvenWhenSocketNeverAppears) {
  // Three steps of 20ms make the wait give up after about 60ms instead of 5s.
  app.timings.socket_wait_tries = 3;
  tmp.write("session/zelk.yaml", "name: x\n");
  setup_app(app, session, resources_with("idle-daemon.cjs"), recording());
  EXPECT_TRUE(wait_until([&] { return poller_starts == 1; }));
  EXPECT_FALSE(fs::exists(socket));
  EXPECT_TRUE(daemon_pid());
}

TEST_F(SetupStep, FailedSpawnIsOneStderrLineAndNoPoller) {
  tmp.write("session/zelk.yaml", "name: x\n");
  // A single thread runs the queued tasks in order, which lets the empty task below serve as a
  // barrier before stderr is read.
  asio::thread_pool one{1};
  App single{.executor = one.get_executor(), .state = state, .events = sink};
  // With no resource folder and an empty source folder, there is no bundle to find and the spawn
  // must fail.
  single.build_source_dir = app.build_source_dir;
  ::testing::internal::CaptureStderr();
  setup_app(single, session, std::nullopt, recording());
  // The start task ran before this on the only thread and never waits before its failure.
  run_on_pool(single.executor, []() -> asio::awaitable<void> { co_return; }());
  std::string err = ::testing::internal::GetCapturedStderr();
  // Compares the whole captured text, so a second line of any kind fails the test as well.
  EXPECT_EQ(err,
            "[zelk] daemon spawn failed: Cannot locate daemon-bundle.cjs. Ensure Node.js packages are "
            "built.\n");
  EXPECT_EQ(poller_starts, 0);
  EXPECT_EQ(run_on_pool(app.executor, state.resource_dir.copy()), std::nullopt);
}

}  // namespace
}  // namespace zelk
