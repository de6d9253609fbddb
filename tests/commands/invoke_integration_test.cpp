// zelk-invoke with HOME in a scratch folder and the stand-in daemon beside it.
#include "commands/command_harness.hpp"
#include "lib/json_write.hpp"
#include "support/async.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include <fstream>
#include <sstream>

namespace zelk::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

std::string quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

Outcome invoke(const TempDir& home, const std::vector<std::string>& args, const std::string& before = "") {
  std::string command = "cd " + quoted(home.root()) + " && " + before + "HOME=" + quoted(home.root()) + " " +
                        quoted(std::string(ZELK_TEST_BINARY_DIR) + "/zelk-invoke");
  for (const auto& a : args) command += " " + quoted(a);
  command += " >" + quoted(home.root() + "/out") + " 2>" + quoted(home.root() + "/err");
  int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(home.path("out")), slurp(home.path("err"))};
}

bool have_stand_in() { return fs::exists(std::string(ZELK_TEST_BINARY_DIR) + "/daemon-bundle.cjs"); }

TEST(ZelkInvoke, FreshHomeIsNotInitialised) {
  TempDir home;
  auto r = invoke(home, {"check_status"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"frameworks\":[],\"initialized\":false,\"version\":\"0.2.1\"}\n");
}

TEST(ZelkInvoke, ErrorsGoToStandardErrorWithAFailingStatus) {
  TempDir home;
  auto r = invoke(home, {"api_call", R"({"route":"agents"})"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.starts_with("Cannot connect to daemon: ")) << r.err;
  r = invoke(home, {"api_call", R"({"route":"wizard/plan"})"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Unknown route: wizard/plan\n");
  r = invoke(home, {"no_such_command"});
  EXPECT_NE(r.status, 0);
}

TEST(ZelkInvoke, SetUpStartsTheDaemonOfAnInitialisedSession) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir home;
  write_file(home.path(".zelk/zelk.yaml"), "name: home\n");
  auto r = invoke(home, {"--setup", "--wait-socket=20", "--events=1", "--timeout=30", "check_status"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string status, event;
  std::getline(lines, status);
  std::getline(lines, event);
  EXPECT_EQ(Json::parse(status)["initialized"], true);
  auto update = Json::parse(event);
  EXPECT_EQ(update["event"], "zelk-update");
  EXPECT_EQ(update["payload"]["type"], "update");
  EXPECT_TRUE(update["payload"]["agents"].is_array());
  // The payload's text as the window is handed it is the native half's own JSON: the members
  // of every object in byte order of their names, as the one writer writes the value.
  const std::string prefix = R"({"event":"zelk-update","payload":)";
  ASSERT_TRUE(event.starts_with(prefix) && event.ends_with("}")) << event.substr(0, 200);
  const std::string payload = event.substr(prefix.size(), event.size() - prefix.size() - 1);
  EXPECT_EQ(payload, write_json(update["payload"]));
}

TEST(ZelkInvoke, SetUpStartsTheDaemonWhenZelkYamlAppears) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir home;
  // Written once the answer shows the set-up step has looked and found no zelk.yaml, as
  // onboarding does later (however long a loaded machine took to get there).
  std::string later =
      "(for i in $(seq 400); do [ -s out ] && break; sleep 0.05; done; mkdir -p .zelk; "
      "echo 'name: x' > .zelk/zelk.yaml) & ";
  auto r = invoke(home, {"--setup", "--wait-socket=20", "check_status"}, later);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Json::parse(r.out)["initialized"], false);
}

TEST(ZelkInvoke, OnboardingStartsTheDaemon) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir home;
  Json config = Json::parse(slurp(std::string(ZELK_TEST_SOURCE_DIR) + "/tests/onboarding/fixtures/rich-config.json"));
  auto r = invoke(home, {"--setup", "--wait-socket=20", "onboard", Json{{"config", config}}.dump()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::exists(home.path(".zelk/zelk.yaml")));
}

TEST(ZelkInvoke, SwitchesProjects) {
  if (!have_stand_in()) GTEST_SKIP() << "no stand-in daemon in the build folder";
  TempDir home, project;
  write_file(project.path("zelk.yaml"), "name: p\n");
  auto r = invoke(home, {"--switch-wait=60", "api_call",
                         Json{{"route", "session/switch"}, {"body", {{"session_path", project.root()}}}}.dump()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (Json{{"ok", true}, {"sessionPath", project.root()}}.dump() + "\n"));
}

// Exited (a zombie not yet collected counts) or already collected.
bool process_gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  auto close = text.rfind(')');
  return text.empty() || (close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z');
}

// A signal ends the driver as its own end does: the daemon's whole group goes with it, so
// the child the daemon started is no orphan left running. The daemon stands in a resource
// folder of the test's own; it never opens a socket, so the set-up step is still waiting for
// one (holding the daemon's slot) when the signal comes.
class ZelkInvokeSignal : public ::testing::TestWithParam<int> {};

TEST_P(ZelkInvokeSignal, EndsTheDaemonsGroupThenExits) {
  const int signal = GetParam();
  TempDir home, resources;
  write_file(home.path(".zelk/zelk.yaml"), "name: home\n");
  fs::copy_file(std::string(ZELK_TEST_SOURCE_DIR) + "/tests/support/fixtures/parent-daemon.cjs",
                resources.path("daemon-bundle.cjs"));
  std::string program = std::string(ZELK_TEST_BINARY_DIR) + "/zelk-invoke";
  std::vector<std::string> args = {
      program, "--setup", "--events=1000", "--timeout=120", "--resource-dir=" + resources.root(), "check_status"};
  std::vector<std::string> env = {"HOME=" + home.root()};
  for (char** e = environ; *e; ++e)
    if (!std::string_view(*e).starts_with("HOME=")) env.emplace_back(*e);
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  for (auto& e : env) envp.push_back(e.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const std::string out = home.path("out");
  int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(out_fd, 0);
  pid_t driver = ::fork();
  ASSERT_GE(driver, 0);
  if (driver == 0) {  // only async-signal-safe calls from here on
    if (::chdir(home.root().c_str()) != 0 || ::dup2(out_fd, 1) < 0 || ::dup2(out_fd, 2) < 0) ::_exit(126);
    // As a shell starts it in the foreground, whatever this test runner inherited.
    for (int number : {SIGTERM, SIGINT, SIGHUP}) ::signal(number, SIG_DFL);
    ::execve(program.c_str(), argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(out_fd);
  const std::string children = home.path(".zelk/.zelk/children");
  pid_t grandchild = 0;
  ASSERT_TRUE(wait_until([&] {
    std::ifstream in(children);
    return static_cast<bool>(in >> grandchild);
  })) << "the daemon did not start its child";
  ASSERT_FALSE(process_gone(grandchild));

  ASSERT_EQ(::kill(driver, signal), 0);
  int status = 0;
  ASSERT_TRUE(wait_until([&] { return ::waitpid(driver, &status, WNOHANG) == driver; }, 30s))
      << "the driver did not end: " << slurp(out);
  EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by its own end";
  if (WIFEXITED(status)) {
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
  }
  EXPECT_TRUE(wait_until([&] { return process_gone(grandchild); }, 10s))
      << "the daemon's child " << grandchild << " still runs";
  if (!process_gone(grandchild)) ::kill(grandchild, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Signals, ZelkInvokeSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace zelk::testing
