/*
 * Runs the poller against four kinds of daemon: none at all, an in-process one that answers by
 * method, a scripted one that controls the exact bytes and delays, and a real node process that
 * can be signalled. The session folder ties the two sides together, since the socket path is
 * derived from it on both. Most tests run one cycle through snapshot_text and look at the payload
 * and the requests the daemon recorded. Those about repeated cycles spawn broadcast_loop and read
 * the events from the sink.
 */
#include "broadcast/poller.hpp"
#include "broadcast/fallback_payload.hpp"
#include "commands/command_harness.hpp"
#include "daemon/child_process.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "support/async.hpp"
#include "support/scripted_server.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <boost/asio/detached.hpp>

namespace zelk::testing {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

// One cycle's payload as the page reads it.
Json snapshot(TestApp& t) {
  // Blocks until the cycle is done. A payload that is not valid JSON throws, which GoogleTest
  // reports as a failure of the calling test.
  auto payload = read_json(t.run(broadcast::snapshot_text(t.app)));
  if (!payload) throw std::runtime_error(payload.error());
  return *payload;
}

// Called before the loop is spawned, so that no pool thread reads the timings while they change.
// The cycles become short, but the reply limit stays at 5s so that a slow machine does not turn an
// answer into a time-out.
void fast(TestApp& t) {
  t.app.timings.poll_first_wait = 30ms;
  t.app.timings.poll_period = 20ms;
  t.app.timings.ipc_reply_limit = 5000ms;
}

TEST(Poller, DaemonDownEmitsTheFallbacksEveryCycle) {
  TempDir session;
  TestApp t(session.root());
  fast(t);
  // Nobody awaits the loop: it runs on the pool of the TestApp, and the test sees it only through
  // the sink.
  asio::co_spawn(t.pool, broadcast::broadcast_loop(t.app), asio::detached);
  auto events = t.sink.wait_for(2, 20s);
  // The wait can end at its 20s limit with fewer events, and without this check the loop below
  // would pass on an empty list.
  ASSERT_GE(events.size(), 2u);
  for (const auto& event : events) {
    EXPECT_EQ(event.name, "zelk-update");
    // Compared as text, not as JSON, so the order of the members and the form of the values are
    // pinned too.
    EXPECT_EQ(event.text, broadcast::kAllFallbacksPayload);
  }
}

TEST(Poller, SendsTheFixedRequestsThenOneGateRequestPerTextAgentId) {
  TempDir session;
  InProcessDaemon daemon(ipc::socket_path_for(session.root()),
                         [](const std::string& method, const Json& params) -> Result<Json> {
                           // Of these four entries only the first earns a gate request: the second
                           // has no agent_id, the third is not an object and the fourth's id is a
                           // number. All four still reach the page in "agents".
                           if (method == "agent.list")
                             return Json::parse(R"([{"agent_id": "a"}, {"id": "b"}, "c", {"agent_id": 7}])");
                           if (method == "gate.get") return Json{{"for", params["agent_id"]}};
                           if (method == "session.config") return Json{{"ulvek", {{"enabled", false}}}};
                           if (method == "digest.get") return Json(nullptr);
                           return fail("no " + method);
                         });
  TestApp t(session.root());
  Json payload = snapshot(t);

  EXPECT_EQ(payload["gate"], (Json{{"a", {{"for", "a"}}}}));
  EXPECT_EQ(payload["ulvekEnabled"], false);
  EXPECT_EQ(payload["agents"].size(), 4u);
  EXPECT_EQ(payload["tasks"], Json::array());  // an error answer takes the fallback

  auto requests = daemon.requests();
  // 23 fixed requests and one gate request, for "a".
  ASSERT_EQ(requests.size(), 24u);
  EXPECT_EQ(requests.back()["method"], "gate.get");
  EXPECT_EQ(requests.back()["params"], (Json{{"agent_id", "a"}}));
  std::set<std::string> methods;
  // The order among the fixed requests is left open. The set drops repeats, so its size of 23
  // further down proves that no method was sent twice.
  for (std::size_t i = 0; i < 23; ++i) {
    const auto& r = requests[i];
    methods.insert(r["method"].get<std::string>());
    // These two carry a limit of 50 and nothing else; the other requests must have no params
    // member at all, not even an empty one.
    if (r["method"] == "channel.query" || r["method"] == "audit.query_sentences")
      EXPECT_EQ(r["params"], (Json{{"limit", 50}}));
    else EXPECT_FALSE(r.contains("params")) << r.dump();
  }
  EXPECT_EQ(methods.size(), 23u);
}

// A team: each agent's gate is asked once, after the fixed requests, and each answer lands
// under its own agent.
TEST(Poller, AsksABigTeamsGatesOnceEachAfterTheFixedRequests) {
  TempDir session;
  // Makes 23 + 25 = 48 requests in all.
  const std::size_t team = 25;
  InProcessDaemon daemon(ipc::socket_path_for(session.root()),
                         [team](const std::string& method, const Json& params) -> Result<Json> {
                           if (method == "agent.list") {
                             Json agents = Json::array();
                             for (std::size_t i = 0; i < team; ++i)
                               agents.push_back({{"agent_id", "a" + std::to_string(i)}});
                             return agents;
                           }
                           if (method == "gate.get") {
                             // One gate fails in the middle of the team, to show that the agents
                             // after it are still asked and that a failed gate is left out instead
                             // of getting a fallback.
                             if (params["agent_id"] == "a3") return fail("no gate");
                             return Json{{"for", params["agent_id"]}};
                           }
                           return fail("no " + method);
                         });
  TestApp t(session.root());
  Json payload = snapshot(t);

  ASSERT_EQ(payload["gate"].size(), team - 1);
  // The daemon echoes the id it was asked about, so an answer stored under the wrong agent shows
  // up here.
  for (const auto& [agent_id, gate] : payload["gate"].items()) EXPECT_EQ(gate["for"], agent_id);
  EXPECT_FALSE(payload["gate"].contains("a3"));

  auto requests = daemon.requests();
  ASSERT_EQ(requests.size(), 23 + team);
  std::multiset<std::string> asked;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // Checks both directions: no gate request among the first 23, and nothing but gate requests
    // from there on.
    EXPECT_EQ(requests[i]["method"] == "gate.get", i >= 23) << i;
    if (i >= 23) asked.insert(requests[i]["params"]["agent_id"].get<std::string>());
  }
  // The multiset keeps repeats and the set below drops them, so equal sizes mean that each agent
  // was asked exactly once.
  EXPECT_EQ(asked.size(), team);
  EXPECT_EQ(std::set<std::string>(asked.begin(), asked.end()).size(), team);
}

// A daemon that takes a while over each gate: the poller waits for each gate answer before it
// asks for the next agent's, in the agents' order.
TEST(Poller, AsksForOneGateAtATimeInTheAgentsOrder) {
  TempDir session;
  std::filesystem::create_directories(session.path(".zelk"));
  // Neither ascending nor descending, so a poller that sorted the ids would ask for a0 or a5 and
  // then a4, and fail the comparison.
  const std::vector<std::string> team = {"a5", "a1", "a4", "a2", "a3", "a0"};
  ScriptedServer daemon(ipc::socket_path_for(session.root()), [&team](const std::string& line) {
    Json request = Json::parse(line);
    if (request["method"] == "agent.list") {
      Json agents = Json::array();
      for (const auto& id : team) agents.push_back({{"agent_id", id}});
      return ServerAction::answer(answer_with(line, {{"result", agents}}));
    }
    // The 30ms delay keeps each gate request open long enough for a second one to overlap it, if
    // the poller sent one early.
    if (request["method"] == "gate.get")
      return ServerAction::answer_after(answer_with(line, {{"result", request["params"]}}), 30ms);
    return ServerAction::answer(answer_with(line, {{"result", nullptr}}));
  });
  TestApp t(session.root());
  EXPECT_EQ(snapshot(t)["gate"].size(), team.size());

  std::vector<Exchange> gates;
  std::vector<std::string> asked;
  for (auto& exchange : daemon.exchanges()) {
    Json request = Json::parse(exchange.request);
    // The fixed requests are left out, so the count of simultaneous exchanges says nothing about
    // whether those overlap.
    if (request["method"] != "gate.get") continue;
    asked.push_back(request["params"]["agent_id"].get<std::string>());
    // Moved only after the request has been parsed into its own Json value.
    gates.push_back(std::move(exchange));
  }
  EXPECT_EQ(asked, team);
  EXPECT_EQ(most_at_once(gates), 1u);
}

// The daemon's answers reach the page as the native half writes JSON: every object's members
// in ascending byte order of their names, numbers as the writer writes them, one member of a
// repeated name.
TEST(Poller, WritesTheDaemonsAnswersAsItWritesJson) {
  TempDir session;
  std::filesystem::create_directories(session.path(".zelk"));
  // The answers are written by hand as text, because building them as Json would already sort the
  // members and drop the spaces, escapes and repeated names under test. The request's id is
  // spliced in so that the client can match the answer.
  ScriptedServer daemon(ipc::socket_path_for(session.root()), [](const std::string& line) {
    Json request = Json::parse(line);
    const std::string id = request["id"].get<std::string>();
    if (request["method"] == "digest.get")
      return ServerAction::answer(R"({"id":")" + id +
                                  R"(","result":{"zeta":1,"alpha":{"b":1,"a":2},"e":1E2}})"
                                  "\n");
    // Here the result comes before the id, so the poller also has to cope with that order of the
    // envelope.
    if (request["method"] == "agent.list")
      return ServerAction::answer(R"({"result":[{"name":"x","agent_id":"b"}],"id":")" + id + "\"}\n");
    if (request["method"] == "gate.get")
      return ServerAction::answer(R"({"id":")" + id +
                                  R"(","result":{ "z" : [ 1.50 , "\u00e9\/" ], "a":{"k":1,"k":2} }})"
                                  "\n");
    return ServerAction::answer(R"({"id":")" + id +
                                R"(","error":{"code":"E","message":"no"}})"
                                "\n");
  });
  TestApp t(session.root());
  // Searched as raw text, since reading it back through snapshot would hide the order and the
  // number form.
  std::string payload = t.run(broadcast::snapshot_text(t.app));
  // 1E2 comes out as 100.0, and the members are sorted inside "alpha" as well as around it.
  EXPECT_NE(payload.find(R"("digest":{"alpha":{"a":2,"b":1},"e":100.0,"zeta":1})"), std::string::npos) << payload;
  EXPECT_NE(payload.find(R"("agents":[{"agent_id":"b","name":"x"}])"), std::string::npos) << payload;
  // The gate's 1.50 becomes 1.5, the escaped é and slash become plain characters, and of the two
  // "k" members the last one, 2, is kept.
  EXPECT_NE(payload.find(R"("gate":{"b":{"a":{"k":2},"z":[1.5,"é/"]}})"), std::string::npos) << payload;
}

TEST(Poller, AProjectSwitchRedirectsTheNextCycle) {
  TempDir a, b;
  auto answering = [](std::string name) {
    // The name is captured by value, because the returned handler lives on after this call.
    return [name](const std::string& method, const Json&) -> Result<Json> {
      // Only the digest tells the two daemons apart. With agent.list failing too, no gate requests
      // are sent.
      if (method == "digest.get") return Json(name);
      return fail("no");
    };
  };
  InProcessDaemon daemon_a(ipc::socket_path_for(a.root()), answering("A"));
  InProcessDaemon daemon_b(ipc::socket_path_for(b.root()), answering("B"));
  TestApp t(a.root());
  fast(t);
  asio::co_spawn(t.pool, broadcast::broadcast_loop(t.app), asio::detached);
  auto before = t.sink.wait_for(1, 20s);
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.front().payload["digest"], "A");

  // Changes the folder under its lock and counts the events before letting go of it. The wait for
  // zero events returns at once with what has already arrived.
  auto switch_to_b = [&]() -> asio::awaitable<std::size_t> {
    auto current = co_await t.state.session_dir.lock();
    *current = b.root();
    co_return t.sink.wait_for(0, 0ms).size();
  };
  std::size_t seen = t.run(switch_to_b());
  // The cycle under way may still be A's; the one after it is B's.
  auto after = t.sink.wait_for(seen + 2, 20s);
  // With seen = 3, the fourth event may come from a cycle begun in A, so the fifth is the first
  // that must be B's.
  ASSERT_GE(after.size(), seen + 2);
  EXPECT_EQ(after.back().payload["digest"], "B");
  // At least one full set of fixed requests has reached B, not just the digest's.
  EXPECT_GE(daemon_b.requests().size(), 23u);
}

// How a running daemon stops answering the poll.
struct Fault {
  // Also the suffix of the test's name, so it must be unique and fit for an identifier.
  const char* name;
  // Gets both the pid and the folder; each case uses the one it needs.
  std::function<void(pid_t daemon, const std::string& session)> apply;
  std::function<void(pid_t daemon)> undo;  // empty: it stays down
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

class PollerFault : public ::testing::TestWithParam<Fault> {};

// A real daemon process, then the fault: the payload says the daemon answered nothing, every
// cycle, whatever the client's error (a time-out, a refused connection, a socket gone with
// its folder); once it answers again, the payload says so.
TEST_P(PollerFault, ThePayloadSaysTheDaemonAnsweredNothing) {
  const Fault& fault = GetParam();
  TempDir tmp;
  const std::string session = tmp.mkdir("session");
  // A separate process is needed because the faults are signals: sent to an in-process daemon,
  // they would stop or kill the test itself.
  auto daemon =
      daemon::ChildProcess::spawn("node", {ZELK_TEST_SOURCE_DIR "/tests/support/fixtures/socket-daemon.cjs", session});
  ASSERT_TRUE(daemon) << daemon.error();
  // The socket file can exist before the daemon answers, which is why a second wait below asks for
  // a real answer.
  ASSERT_TRUE(wait_until([&] { return std::filesystem::exists(ipc::socket_path_for(session)); }));
  TestApp t(session);
  // A stopped process keeps its socket, so requests to it end only by this limit. At 300ms the
  // cycles after the fault stay short.
  t.app.timings.ipc_reply_limit = 300ms;
  auto answered = [&] { return snapshot(t)["daemonAnswered"]; };
  ASSERT_TRUE(wait_until([&] { return answered() == true; })) << "the daemon never answered";

  fault.apply(daemon->pid(), session);
  // No waiting here: the very first cycle after the fault must already report it, and the second
  // must not fall back to an earlier answer.
  EXPECT_EQ(answered(), false);
  EXPECT_EQ(answered(), false);
  // An empty std::function tests as false, so the cases without an undo end here.
  if (fault.undo) {
    fault.undo(daemon->pid());
    EXPECT_TRUE(wait_until([&] { return answered() == true; })) << "the payload never said the daemon answered again";
  }
}

// Each case breaks a different part: "stopped" leaves the process and its socket but no replies,
// "killed" ends the process, and "folder_deleted" leaves the process running but removes the path
// that leads to its socket.
INSTANTIATE_TEST_SUITE_P(Cases, PollerFault,
                         ::testing::Values(Fault{"stopped", [](pid_t pid, const std::string&) { ::kill(pid, SIGSTOP); },
                                                 [](pid_t pid) { ::kill(pid, SIGCONT); }},
                                           Fault{"killed",
                                                 [](pid_t pid, const std::string&) {
                                                   ::kill(pid, SIGKILL);
                                                   // Signal 0 sends nothing and only asks whether the
                                                   // pid exists. It still succeeds for a dead child
                                                   // that has not been reaped, so the wait covers the
                                                   // reaping too.
                                                   wait_until([pid] { return ::kill(pid, 0) != 0; });
                                                 },
                                                 {}},
                                           Fault{"folder_deleted",
                                                 [](pid_t, const std::string& session) {
                                                   std::filesystem::remove_all(session);
                                                 },
                                                 {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zelk::testing
