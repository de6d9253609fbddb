/*
 * Runs the whole proxy between a real client socket, a fake daemon and a fake upstream. A request
 * is first evaluated by the daemon, then forwarded, and a receipt is filed only once the upstream
 * has answered. The tests follow that path and break it at each stage: a blocking or absent
 * daemon, an upstream that cannot be reached, a target that cannot be forwarded, a body that stops
 * halfway. Besides the answer, they check the calls recorded by both fakes, since these show how
 * far a request got. The recorders keep growing during a test, so counts cover all requests sent
 * so far.
 */
#include "yeln/proxy_fixture.hpp"

#include <atomic>
#include <chrono>
#include <thread>

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;

// Keeps repeated fields and their order, which looking a field up by name would hide.
std::vector<std::pair<std::string, std::string>> headers_of(const HttpResponse& res) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& f : res) out.emplace_back(f.name_string(), f.value());
  return out;
}

std::vector<std::string> methods(const std::vector<DaemonCall>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) out.push_back(c.method);
  return out;
}

// Adds no rules of its own: unless a test says otherwise, the daemon's default outcome lets
// requests pass and the upstream answers 200 with {"ok":true}.
class YelnProxy : public ProxyFixture {};

TEST_F(YelnProxy, RelaysAnAllowedRequestAndFilesItsReceiptAfterTheUpstreamAnswered) {
  // Atomic because the upstream's handler sets it on another thread while the test thread is
  // blocked waiting for the answer.
  std::atomic<std::size_t> daemon_calls_when_upstream_answered{0};
  upstream_.respond_with([&](const UpstreamCall&) {
    daemon_calls_when_upstream_answered = daemon_.calls().size();
    HttpResponse res{http::status::not_found, 11};
    res.set(http::field::content_type, "application/json");
    res.set("X-Yeln-Verdict", "BLOCKED");  // only the proxy speaks verdicts
    res.insert(http::field::set_cookie, "a=1");
    res.insert(http::field::set_cookie, "b=2");
    res.body() = R"({"missing":true})";
    res.prepare_payload();
    return res;
  });
  // The prefix ends in a slash and the request target starts with one; the upstream must still see
  // a single slash, "/mcp/tools?x=1".
  auto port = start_for_upstream("/mcp/");
  Harness harness(port);
  HttpRequest req = post("/tools?x=1", R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search"}})");
  // The Host names the proxy itself, so the check on the upstream's side can tell that it was
  // replaced and not passed through.
  req.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  req.set(http::field::authorization, "Bearer k");
  req.insert(http::field::cookie, "c=1");
  req.insert(http::field::cookie, "d=2");
  HttpResponse res = harness.send(req);

  EXPECT_EQ(res.result_int(), 404u);
  EXPECT_EQ(res.body(), R"({"missing":true})");
  auto headers = headers_of(res);
  ASSERT_GE(headers.size(), 2u);
  // The proxy's own fields come before the relayed ones, so their position is checked here, not
  // only their presence.
  EXPECT_EQ(headers[0], (std::pair<std::string, std::string>{"x-yeln-verdict", "APPROVED"}));
  EXPECT_EQ(headers[1].first, "x-yeln-intent-id");
  EXPECT_EQ(res["x-yeln-verdict"], "APPROVED");
  // A count of one shows that the upstream's "BLOCKED" was dropped and not merely placed behind
  // the proxy's own verdict.
  EXPECT_EQ(
      std::count_if(headers.begin(), headers.end(), [](auto& h) { return beast::iequals(h.first, "x-yeln-verdict"); }),
      1);
  EXPECT_EQ(res.count(http::field::set_cookie), 2u);
  EXPECT_EQ(res[http::field::content_type], "application/json");
  EXPECT_NE(res.find(http::field::date), res.end());
  // The id the harness receives is put into the expected parameters below, which ties the answer
  // to the evaluation the daemon saw.
  std::string intent_id(res["x-yeln-intent-id"]);
  EXPECT_EQ(intent_id.size(), 36u);

  auto seen = upstream_.calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, "/mcp/tools?x=1");
  EXPECT_EQ(seen[0].values("Host"), std::vector<std::string>{"127.0.0.1:" + std::to_string(upstream_.port())});
  EXPECT_EQ(seen[0].values("Authorization"), std::vector<std::string>{"Bearer k"});
  EXPECT_EQ(seen[0].values("Cookie"), (std::vector<std::string>{"c=1", "d=2"}));
  EXPECT_EQ(seen[0].values("x-yeln-verdict"), std::vector<std::string>{});
  EXPECT_EQ(seen[0].body, req.body());

  auto calls = daemon_.calls();
  ASSERT_EQ(methods(calls), (std::vector<std::string>{"intent.evaluate", "receipt.ingest"}));
  // One call at that moment means the evaluation alone: the receipt had not been sent when the
  // upstream was composing its answer.
  EXPECT_EQ(daemon_calls_when_upstream_answered.load(), 1u);
  // Compares the complete parameters, so an added or missing field fails. The uri is the harness's
  // target, without the upstream's "/mcp/" prefix.
  EXPECT_EQ(calls[0].params, Json::parse(R"({"action_metadata":{"method":"POST","source":"yeln","uri":"/tools?x=1"},
              "action_target":"search","action_type":"tool_call:search","agent_id":"agent_7",
              "intent_id":")" + intent_id +
                                         R"("})"));
  EXPECT_EQ(calls[1].params, Json({{"action_type", "tool_call:search"}, {"agent_id", "agent_7"}}));
}

TEST_F(YelnProxy, AnswersWhatTheDaemonDecides) {
  struct Case {
    const char* why;
    FakeDaemon::Outcome outcome;
    unsigned status;
    std::string body;  // empty: the upstream's
  };
  // An outcome holds a result and, as its second part, an error. Only the exact text "BLOCKED"
  // gives a 403, with a stock message if the daemon sent no reason. An error gives a 503, and the
  // other results shown here let the request through.
  const Case cases[] = {
      {"blocked with reason",
       {Json{{"verdict", "BLOCKED"}, {"reason", "no secrets"}}, {}},
       403,
       R"({"error":{"code":-32600,"message":"no secrets"}})"},
      {"blocked without reason",
       {Json{{"verdict", "BLOCKED"}}, {}},
       403,
       R"({"error":{"code":-32600,"message":"Blocked by protection rules"}})"},
      {"daemon error",
       {Json(), std::string("evaluation failed")},
       503,
       "{\"error\":{\"code\":-32603,\"message\":\"Protection layer unreachable \u2014 request "
       "blocked (fail-closed)\"}}"},
      {"wrong-case verdict passes", {Json{{"verdict", "Blocked"}}, {}}, 200, ""},
      {"null result passes", {Json(), {}}, 200, ""},
  };
  auto port = start_for_upstream();
  Harness harness(port);
  for (const auto& c : cases) {
    // Only the evaluation gets the outcome under test; a receipt gets the default one. The lambda
    // refers to c, which lives in the cases array and so outlasts the requests sent here.
    daemon_.answer_with(
        [&](const DaemonCall& call) { return call.method == "intent.evaluate" ? c.outcome : FakeDaemon::Outcome{}; });
    // All cases share one upstream recorder, so the check is on the growth since this point.
    auto upstream_before = upstream_.calls().size();
    HttpResponse res = harness.send(post("/", R"({"method":"tools/list"})"));
    EXPECT_EQ(res.result_int(), c.status) << c.why;
    bool forwarded = c.status == 200;
    EXPECT_EQ(upstream_.calls().size(), upstream_before + (forwarded ? 1 : 0)) << c.why;
    if (forwarded) {
      EXPECT_EQ(res["x-yeln-verdict"], "APPROVED") << c.why;
      EXPECT_EQ(res.body(), R"({"ok":true})") << c.why;
      continue;
    }
    EXPECT_EQ(res.body(), c.body) << c.why;
    EXPECT_EQ(res["x-yeln-verdict"], "BLOCKED") << c.why;
    EXPECT_EQ(res[http::field::content_type], "application/json") << c.why;
    // A 403 is a decision by the daemon and carries the id of the evaluated intent. A 503 has no
    // decision behind it, so it gives a reason and no id.
    if (c.status == 403) {
      EXPECT_EQ(res["x-yeln-intent-id"].size(), 36u) << c.why;
    } else {
      EXPECT_EQ(res["x-yeln-reason"], "daemon-unreachable") << c.why;
      EXPECT_EQ(res.find("x-yeln-intent-id"), res.end()) << c.why;
    }
  }
  // Only forwarded requests got a receipt.
  auto calls = daemon_.calls();
  // Two of the five cases were forwarded: the wrong-case verdict and the null result.
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](auto& c) { return c.method == "receipt.ingest"; }), 2);
}

TEST_F(YelnProxy, FailsClosedWithoutADaemon) {
  zelk::testing::TempDir elsewhere;
  // The proxy fixes its daemon socket from the session directory at start.
  (void)run([&]() -> asio::awaitable<Result<Json>> {
    // run waits for this coroutine to end, so the directory is changed and the lock released
    // before the proxy starts. It also keeps the lambda alive, whose captures the coroutine still
    // uses.
    auto dir = co_await state_.session_dir.lock();
    *dir = elsewhere.root();
    co_return Json();
  }());
  auto port = start_for_upstream();
  Harness harness(port);
  HttpResponse res = harness.send(post("/", ""));
  EXPECT_EQ(res.result_int(), 503u);
  EXPECT_EQ(res["x-yeln-reason"], "daemon-unreachable");
  // The fixture's daemon is running but in the other directory. That it saw nothing shows the
  // proxy really looked for its socket elsewhere.
  EXPECT_TRUE(upstream_.calls().empty());
  EXPECT_TRUE(daemon_.calls().empty());
}

TEST_F(YelnProxy, UpstreamFailuresAreAnswered502WithoutReceipt) {
  asio::io_context io;
  unsigned short closed_port;
  {
    // Binding to port 0 lets the system pick a free port. The acceptor closes at the end of this
    // block, which leaves a valid port number that nothing listens on.
    asio::ip::tcp::acceptor probe(io, {asio::ip::address_v4::loopback(), 0});
    closed_port = probe.local_endpoint().port();
  }
  struct Case {
    std::string upstream;
    std::string body_prefix;
    bool text_plain;
  };
  // "Upstream error" rows have a usable URL but no working connection: one port is closed, the
  // other gets a TLS handshake while its server speaks plain HTTP. "Forward build error" rows fail
  // earlier, while the URL is being put together. The port with "+" is there because lenient
  // number parsers accept a sign.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(closed_port), "Upstream error: ", true},
      {"https://127.0.0.1:" + std::to_string(upstream_.port()), "Upstream error: ", true},
      {"127.0.0.1:" + std::to_string(upstream_.port()), "Forward build error: ", false},
      // Port texts that are not a port: nothing is connected to.
      {"http://127.0.0.1:+" + std::to_string(upstream_.port()) + "/mcp", "Forward build error: ", false},
      {"http://127.0.0.1:" + std::to_string(upstream_.port()) + ":1/mcp", "Forward build error: ", false},
      {"http://127.0.0.1:" + std::to_string(upstream_.port()) + "%00/mcp", "Forward build error: ", false},
  };
  for (const auto& c : cases) {
    auto started = start({{"upstream", c.upstream}, {"agentId", "a"}, {"port", 0}});
    ASSERT_TRUE(started) << started.error();
    Harness harness(started->at("port").get<unsigned short>());
    HttpResponse res = harness.send(post("/x", "{}"));
    EXPECT_EQ(res.result_int(), 502u) << c.upstream;
    EXPECT_TRUE(res.body().starts_with(c.body_prefix)) << res.body();
    // Looking up an absent field gives an empty string, so "" here means that no Content-Type was
    // sent.
    EXPECT_EQ(res[http::field::content_type], c.text_plain ? "text/plain" : "") << c.upstream;
    // The upstream is part of the start configuration, so each case needs a proxy of its own.
    ASSERT_TRUE(stop());
  }
  EXPECT_TRUE(upstream_.calls().empty());
  // One evaluation for each case and no receipt: the daemon is asked before the upstream URL is
  // tried, and a failed forward is not recorded as done.
  EXPECT_EQ(methods(daemon_.calls()), (std::vector<std::string>(std::size(cases), "intent.evaluate")));
}

TEST_F(YelnProxy, RefusesTargetsThatWouldLeaveTheUpstream) {
  // With no path prefix the upstream URL ends in its port, so a target without a leading slash
  // would run straight into it. Appending "@evil.example/x" would turn the real host and port into
  // user info and make evil.example the host.
  auto port = start_for_upstream("");
  Harness harness(port);
  for (const char* target : {"@evil.example/x", ".evil.example/x", ":8080/x", "*"}) {
    harness.write_raw(std::string("GET ") + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
    HttpResponse res = harness.read();
    EXPECT_EQ(res.result_int(), 502u) << target;
    EXPECT_TRUE(res.body().starts_with("Forward build error: ")) << target << ": " << res.body();
  }
  EXPECT_TRUE(upstream_.calls().empty());

  // An absolute-form target goes to the upstream, with its path and query only.
  harness.write_raw("GET http://evil.example:81/y?z=1 HTTP/1.1\r\nHost: evil.example\r\n\r\n");
  EXPECT_EQ(harness.read().result_int(), 200u);
  auto seen = upstream_.calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, "/y?z=1");
  // The Host sent on is the upstream's, not the one the harness claimed.
  EXPECT_EQ(seen[0].values("Host"), std::vector<std::string>{"127.0.0.1:" + std::to_string(upstream_.port())});
}

TEST_F(YelnProxy, StopKeepsOpenConnectionsAndRefusesNewOnes) {
  auto port = start_for_upstream();
  Harness open(port);
  EXPECT_EQ(open.send(post("/", "")).result_int(), 200u);
  ASSERT_TRUE(stop());

  bool refused = false;
  // The listener may close slightly after stop returns, so this tries for up to 200 times 10 ms,
  // about two seconds, before giving up.
  for (int i = 0; i < 200 && !refused; ++i) {
    // Each try takes a new socket, because one that did connect cannot be used to test again.
    asio::io_context io;
    asio::ip::tcp::socket probe(io);
    boost::system::error_code ec;
    probe.connect({asio::ip::address_v4::loopback(), port}, ec);
    refused = ec == asio::error::connection_refused;
    if (!refused) std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(refused);
  // The connection accepted before the stop is still evaluated and forwarded.
  HttpResponse later = open.send(post("/", R"({"method":"initialize"})"));
  EXPECT_EQ(later.result_int(), 200u);
  EXPECT_EQ(later["x-yeln-verdict"], "APPROVED");
  EXPECT_EQ(upstream_.calls().size(), 2u);
  // The last call is the receipt, which repeats the action type of the evaluation.
  EXPECT_EQ(daemon_.calls().back().params["action_type"], "mcp_init");
}

TEST_F(YelnProxy, AnswersContinueAndTakesLargeBodies) {
  auto port = start_for_upstream();
  Harness harness(port);
  // 3,145,728 bytes; Beast's own default limit for request bodies is 1 MB.
  std::string body(3 * 1024 * 1024, 'x');  // above the server's usual default body limit
  harness.write_raw("POST /big HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n");
  // The body is held back until this interim answer arrives, so a proxy that never sent it would
  // fail here. read_head takes single bytes and leaves nothing in a buffer that the later read
  // would miss.
  EXPECT_TRUE(harness.read_head().starts_with("HTTP/1.1 100 Continue\r\n"));
  harness.write_raw(body);
  HttpResponse res = harness.read();
  EXPECT_EQ(res.result_int(), 200u);
  auto seen = upstream_.calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].body.size(), body.size());
  // A body that is not JSON is still accepted and evaluated, under the general type
  // "http_request".
  EXPECT_EQ(daemon_.calls().front().params["action_type"], "http_request");
}

TEST_F(YelnProxy, ABodyThatBreaksOffIsNeverEvaluated) {
  auto port = start_for_upstream();
  {
    Harness harness(port);
    // Announces 100 bytes and sends 9; leaving the block then closes the connection.
    harness.write_raw("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"method\"");
  }
  // A later request on a new connection is served; the broken one reached nobody.
  Harness next(port);
  EXPECT_EQ(next.send(post("/", "")).result_int(), 200u);
  EXPECT_EQ(daemon_.calls().size(), 2u);  // the later request's evaluation and receipt
  // The first recorded call belongs to the later request, whose empty body classifies as
  // "unknown".
  EXPECT_EQ(daemon_.calls().front().params["action_type"], "unknown");
}

}  // namespace
}  // namespace zelk::yeln::testing

namespace zelk::yeln::testing {
namespace {

TEST_F(YelnProxy, TheServerItselfRefusesHeadsItCannotRead) {
  auto port = start_for_upstream();
  struct Case {
    std::string head;
    unsigned status;
  };
  // The first head is no HTTP request line. The second is well formed, but its one field of
  // 307,200 bytes is more than the server takes, which has its own status, 431.
  const Case cases[] = {
      {"NOT HTTP AT ALL\r\n\r\n", 400},
      {"GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + std::string(300 * 1024, 'a') + "\r\n\r\n", 431},
  };
  for (const auto& c : cases) {
    // A new connection for each case, since the server does not keep one open after such a head.
    Harness harness(port);
    harness.write_raw(c.head);
    HttpResponse res = harness.read();
    EXPECT_EQ(res.result_int(), c.status);
    EXPECT_FALSE(res.keep_alive());
  }
  // These refusals come before the proxy's own logic, so neither side may have heard of the
  // requests.
  EXPECT_TRUE(daemon_.calls().empty());
  EXPECT_TRUE(upstream_.calls().empty());
}

}  // namespace
}  // namespace zelk::yeln::testing

namespace zelk::yeln::testing {
namespace {

TEST_F(YelnProxy, ReachesAnUpstreamNamedLocalhost) {
  auto port = std::to_string(upstream_.port());
  auto started = start({{"upstream", "http://localhost:" + port + "/p"}, {"agentId", "a"}, {"port", 0}});
  ASSERT_TRUE(started) << started.error();
  Harness harness(started->at("port").get<unsigned short>());
  EXPECT_EQ(harness.send(post("/q", "")).result_int(), 200u);
  auto seen = upstream_.calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].target, "/p/q");
  // The name is resolved for connecting only; the Host field keeps it as configured and does not
  // show the address it resolved to.
  EXPECT_EQ(seen[0].values("Host"), std::vector<std::string>{"localhost:" + port});
}

}  // namespace
}  // namespace zelk::yeln::testing
