// Requests a hostile harness sends: each is refused by the proxy itself or forwarded only
// as the daemon judged it.
#include "yeln/proxy_fixture.hpp"

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;

// A call to the blocked tool that got as far as the daemon would come back as 403, so a 400 or 415
// in these tests can only be the proxy's own refusal. Anything else the daemon is asked gets the
// default outcome, which the proxy treats as approval.
class YelnGate : public ProxyFixture {
 protected:
  // The daemon's rule for these tests: the tool "search" is blocked.
  void SetUp() override {
    daemon_.answer_with([](const DaemonCall& call) {
      if (call.method == "intent.evaluate" && call.params["action_type"] == "tool_call:search") {
        return FakeDaemon::Outcome{Json{{"verdict", "BLOCKED"}}, {}};
      }
      return FakeDaemon::Outcome{};
    });
  }
};

// Little-endian UTF-16 without a byte-order mark, as a JSON reader detects it.
std::string utf16le(std::string_view ascii) {
  // Appends a zero byte after each character, so "{" becomes 7B 00. That is correct for ASCII
  // input only.
  std::string out;
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST_F(YelnGate, RefusesWhatItCannotJudgeWithoutForwardingIt) {
  const std::string blocked_call = R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search"}})";
  // 99,999 arrays inside the outer object give the 100,000 levels. A reader that recursed once per
  // level could run out of stack here.
  const std::string deep =
      R"({"method":"x","params":)" + std::string(99999, '[') + std::string(99999, ']') + "}";  // 200 KB, 100,000 deep
  struct Case {
    const char* why;
    std::string body;
    const char* encoding;  // Content-Encoding, if any
    unsigned status;
    const char* reason;
  };
  // Most rows carry the blocked call in a form where two readers could disagree on what is asked:
  // a repeated key may resolve to its first or its last value, and a reader that stops at the end
  // of the first document would see only the harmless part. The gzip row is turned down for its
  // header, hence 415 instead of 400.
  const Case cases[] = {
      {"batch holding the blocked call", "[" + blocked_call + "]", nullptr, 400, "unreadable-body"},
      {"method twice", R"({"method":"tools/list","method":"tools/call","params":{"name":"search"}})", nullptr, 400,
       "unreadable-body"},
      {"params twice", R"({"method":"tools/call","params":{"name":"search"},"params":{"name":"ok"}})", nullptr, 400,
       "unreadable-body"},
      {"trailing data", blocked_call + "\n" + blocked_call, nullptr, 400, "unreadable-body"},
      {"the blocked call behind a NUL", R"({"method":"tools/list"})" + std::string(1, '\0') + blocked_call, nullptr,
       400, "unreadable-body"},
      {"gzip-encoded", "\x1f\x8b\x08\x00 not readable here", "gzip", 415, "content-encoding"},
      {"nested 100,000 deep", deep, nullptr, 400, "unreadable-body"},
      {"the blocked call behind a null method", "[null," + blocked_call + "]", nullptr, 400, "unreadable-body"},
      {"the blocked call as positional params", "[\"x\"," + blocked_call + "]", nullptr, 400, "unreadable-body"},
      {"the blocked call in UTF-16", utf16le(blocked_call), nullptr, 400, "unreadable-body"},
  };
  auto port = start_for_upstream();
  Harness harness(port);
  for (const auto& c : cases) {
    HttpRequest req = post("/", c.body);
    if (c.encoding) req.set(http::field::content_encoding, c.encoding);
    HttpResponse res = harness.send(req);  // the same connection serves every case
    EXPECT_EQ(res.result_int(), c.status) << c.why;
    EXPECT_EQ(res[http::field::content_type], "text/plain") << c.why;
    EXPECT_EQ(res["x-yeln-verdict"], "BLOCKED") << c.why;
    EXPECT_EQ(res["x-yeln-reason"], c.reason) << c.why;
    EXPECT_TRUE(res.body().starts_with("Refused: ")) << c.why << ": " << res.body();
  }
  // Checked before the readable call below, which adds a daemon entry. An empty list shows the
  // refusals happen before evaluation, not as a result of it.
  EXPECT_TRUE(upstream_.calls().empty());
  EXPECT_TRUE(daemon_.calls().empty());

  // The same call, readable, reaches the daemon and is blocked there.
  EXPECT_EQ(harness.send(post("/", blocked_call)).result_int(), 403u);
  EXPECT_TRUE(upstream_.calls().empty());
}

TEST_F(YelnGate, ReportsToTheDaemonThePathItForwards) {
  struct Case {
    const char* target;
    const char* reported;
    const char* forwarded;
  };
  // In the last row the encoded dots count as dots: "/a/../../b" drops "a", the second ".." has
  // nothing left to remove, and "/b" remains. The query is left alone, dots included. The daemon
  // sees the path without the upstream's "/mcp" prefix.
  const Case cases[] = {
      {"http://h/secret", "/secret", "/mcp/secret"},
      {"/../../../x", "/x", "/mcp/x"},
      {"/a/%2e%2e/%2E%2E/b?q=/../", "/b?q=/../", "/mcp/b?q=/../"},
  };
  auto port = start_for_upstream("/mcp");
  Harness harness(port);
  for (const auto& c : cases) {
    // Written raw so that the target arrives exactly as spelled.
    harness.write_raw(std::string("GET ") + c.target + " HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(harness.read().result_int(), 200u) << c.target;
    ASSERT_FALSE(upstream_.calls().empty());
    EXPECT_EQ(upstream_.calls().back().target, c.forwarded) << c.target;
    auto calls = daemon_.calls();
    ASSERT_GE(calls.size(), 2u);
    // A forwarded request leaves an evaluation and then a receipt, so the evaluation is the last
    // entry but one. This counts on the receipt being recorded by the time the harness has its
    // answer.
    EXPECT_EQ(calls[calls.size() - 2].params["action_metadata"]["uri"], c.reported) << c.target;
  }
  // Dots that only an upstream decoding "%2F" would see are refused.
  harness.write_raw("GET /a/..%2F..%2Fsecret HTTP/1.1\r\nHost: h\r\n\r\n");
  HttpResponse refused = harness.read();
  EXPECT_EQ(refused.result_int(), 400u);
  EXPECT_EQ(refused["x-yeln-reason"], "path");
  // The three rows of the table were forwarded; the refused target added nothing.
  EXPECT_EQ(upstream_.calls().size(), 3u);
}

TEST_F(YelnGate, RefusesAmbiguousFramingAndClosesTheConnection) {
  // These are 15 bytes. A server that goes by "Content-Length: 17" would swallow the first two
  // bytes of the request that follows, while one that goes by the chunks would stop right before
  // it.
  const std::string chunked_body = "5\r\nhello\r\n0\r\n\r\n";
  const std::string heads[] = {
      "Transfer-Encoding: chunked, identity\r\n",
      "Transfer-Encoding: xchunked\r\n",
      "Transfer-Encoding: identity, chunked\r\n",
      "Transfer-Encoding: chunked\r\nContent-Length: 17\r\n",
      "Content-Length: 17\r\nTransfer-Encoding: chunked\r\n",
      "Content-Length: 15\r\nTransfer_Encoding: chunked\r\n",
      "Transfer-Encoding: chunked\r\nContent_Length: 17\r\n",
  };
  auto port = start_for_upstream();
  // Each head needs a new connection, because the refusal closes the one it came on.
  for (const auto& head : heads) {
    Harness harness(port);
    harness.write_raw("POST / HTTP/1.1\r\nHost: x\r\n" + head + "\r\n" + chunked_body +
                      "GET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n");
    HttpResponse res = harness.read();
    EXPECT_EQ(res.result_int(), 400u) << head;
    EXPECT_FALSE(res.keep_alive()) << head;
    boost::system::error_code ec;
    char byte;
    // End of file shows that the proxy closed the connection; one merely left idle would run into
    // the harness's read timeout instead.
    asio::read(harness.socket(), asio::buffer(&byte, 1), ec);
    EXPECT_EQ(ec, asio::error::eof) << head;  // nothing more is answered
  }
  // If "/smuggled" had been taken as a request of its own, it would show up in these lists.
  EXPECT_TRUE(upstream_.calls().empty());
  EXPECT_TRUE(daemon_.calls().empty());
}

TEST_F(YelnGate, TrailersHopByHopAndYelnFieldsStayOnTheHarnessSide) {
  auto port = start_for_upstream();
  Harness harness(port);
  // X-Hop is hop-by-hop only because Connection names it. The trailer section after the last chunk
  // tries to add an Authorization field and an intent id once the head has been read.
  harness.write_raw(
      "POST /t HTTP/1.1\r\nHost: x\r\n"
      "Connection: keep-alive, X-Hop\r\nX-Hop: 1\r\nKeep-Alive: timeout=5\r\n"
      "Proxy-Authorization: Basic eA==\r\nProxy-Connection: keep-alive\r\nTE: trailers\r\n"
      "Upgrade: h2c\r\nX-Yeln-Verdict: APPROVED\r\nx-yeln-agent: forged\r\nAccept: */*\r\n"
      "Transfer-Encoding: chunked\r\nTrailer: Authorization\r\n\r\n"
      "5\r\nhello\r\n0\r\nAuthorization: Bearer forged\r\nX-Yeln-Intent-Id: forged\r\n\r\n");
  HttpResponse res = harness.read();
  EXPECT_EQ(res.result_int(), 200u);
  auto seen = upstream_.calls();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].body, "hello");
  std::vector<std::string> names;
  for (const auto& [name, value] : seen[0].headers) names.push_back(name);
  // The whole list is compared, order included, so a single extra field fails the test.
  // Content-Length stands in for the chunked framing: the body was decoded and is sent on as the 5
  // bytes of "hello".
  EXPECT_EQ(names, (std::vector<std::string>{"Accept", "Host", "Content-Length"}));
  EXPECT_EQ(seen[0].values("Content-Length"), std::vector<std::string>{"5"});
}

}  // namespace
}  // namespace zelk::yeln::testing
