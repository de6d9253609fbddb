/*
 * Checks the steps that turn a harness's request into an upstream request and an upstream's answer
 * into the harness's, all by plain function calls without sockets or a daemon. Requests mostly go
 * through read_at_gate() and then build_forward(), which forward_of() chains. Answers are built by
 * the refusal functions or by relay(), and frame_answer() then adds the date, the length and the
 * connection handling. Headers are compared as ordered lists, so a changed order, a lost duplicate
 * or an extra field fails a test.
 */
#include "yeln/forward.hpp"
#include "yeln/answers.hpp"
#include "yeln/gate.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace zelk::yeln {
namespace {

namespace http = boost::beast::http;

// The Host set here differs from every upstream used below, so a test that expects the upstream's
// own Host also shows that this one was replaced.
Request make_request(http::verb method, std::string target) {
  Request req{method, target, 11};
  req.set(http::field::host, "127.0.0.1:9340");
  return req;
}

// Keeps order and repeated fields, which looking fields up by name would hide. It takes requests
// and responses alike.
std::vector<std::pair<std::string, std::string>> headers_of(const auto& message) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& f : message) out.emplace_back(f.name_string(), f.value());
  return out;
}

using Headers = std::vector<std::pair<std::string, std::string>>;

// The request as the proxy forwards it: through the gate, then built.
Result<ForwardRequest> forward_of(std::string_view upstream, const Request& req) {
  // There are two ways to fail before building: the gate refuses the request, or it lets it
  // through with a path that cannot be forwarded. Only the first gets the "refused: " prefix,
  // which ForwardTargetTest uses to tell them apart.
  auto gate = read_at_gate(req);
  if (!gate) return fail("refused: " + gate.error().text);
  if (!gate->path) return fail(gate->path.error());
  return build_forward(upstream, req, *gate->path);
}

TEST(BuildForward, KeepsMethodHeadersAndBodyAndPrefixesThePath) {
  Request req = make_request(http::verb::post, "/tools?x=1");
  req.set(http::field::authorization, "Bearer k");
  // insert() adds a second Cookie field, where set() would replace the first.
  req.insert(http::field::cookie, "a=1");
  req.insert(http::field::cookie, "b=2");
  req.body() = "{\"method\":\"tools/list\"}";

  // The slash that ends the upstream's path and the one that starts the target become one: "/mcp/"
  // and "/tools?x=1" give "/mcp/tools?x=1".
  auto fwd = forward_of("http://localhost:3000/mcp/", req);
  ASSERT_TRUE(fwd) << fwd.error();
  EXPECT_EQ(fwd->scheme, "http");
  EXPECT_EQ(fwd->connect_host, "localhost");
  EXPECT_EQ(fwd->port, "3000");
  EXPECT_EQ(fwd->request.method(), http::verb::post);
  EXPECT_EQ(fwd->request.target(), "/mcp/tools?x=1");
  EXPECT_EQ(fwd->request.version(), 11);
  EXPECT_EQ(fwd->request.body(), req.body());
  // Host comes after the copied fields because it is written anew from the upstream's URL. The
  // length 23 is that of the JSON body.
  EXPECT_EQ(headers_of(fwd->request), (Headers{{"Authorization", "Bearer k"},
                                               {"Cookie", "a=1"},
                                               {"Cookie", "b=2"},
                                               {"Host", "localhost:3000"},
                                               {"Content-Length", "23"}}));
}

TEST(BuildForward, DropsHopByHopFramingAndYelnFields) {
  Request req = make_request(http::verb::post, "/");
  // Connection names X-Private, which makes that field hop-by-hop as well, so it has to go along
  // with the well-known ones.
  req.set(http::field::connection, "keep-alive, X-Private");
  req.set("X-Private", "hop only");
  req.set(http::field::keep_alive, "timeout=5");
  req.set(http::field::proxy_authorization, "Basic x");
  req.set("Proxy-Connection", "keep-alive");
  req.set(http::field::te, "trailers");
  req.set(http::field::upgrade, "h2c");
  req.set(http::field::transfer_encoding, "chunked");
  // Deliberately wrong: the body set below has 2 bytes, and the expected Content-Length of 2 shows
  // that the length is counted, not copied.
  req.set(http::field::content_length, "99");
  req.set(http::field::trailer, "X-Late");
  // With underscores these are separate names to the header container, so they stand beside the
  // real framing fields. They must be dropped too, in any letter case.
  req.set("Transfer_Encoding", "chunked");
  req.set("content_LENGTH", "99");
  // A harness must not be able to hand the upstream a verdict or an intent id of its own making.
  req.set("x-yeln-verdict", "APPROVED");
  req.set("X-Yeln-Intent-Id", "forged");
  req.set(http::field::authorization, "Bearer k");
  req.set(http::field::accept, "application/json");
  req.body() = "{}";
  // Called without the gate, so what disappears here is dropped by build_forward() itself.
  auto fwd = build_forward("http://localhost:3000", req, "/");
  ASSERT_TRUE(fwd) << fwd.error();
  EXPECT_EQ(headers_of(fwd->request), (Headers{{"Authorization", "Bearer k"},
                                               {"Accept", "application/json"},
                                               {"Host", "localhost:3000"},
                                               {"Content-Length", "2"}}));
  // A request without a body or framing gets none.
  auto get = build_forward("http://localhost:3000", make_request(http::verb::get, "/"), "/");
  ASSERT_TRUE(get) << get.error();
  EXPECT_EQ(headers_of(get->request), (Headers{{"Host", "localhost:3000"}}));
}

TEST(BuildForward, DefaultPortAndUnknownMethod) {
  Request req{http::verb::unknown, "/", 11};
  req.method_string("PURGE");
  // With no port in the URL the connection uses 80, but Host stays without one. The method's text
  // has to come through unchanged.
  auto fwd = build_forward("http://127.0.0.1", req, "/");
  ASSERT_TRUE(fwd) << fwd.error();
  EXPECT_EQ(fwd->port, "80");
  EXPECT_EQ(fwd->request.method_string(), "PURGE");
  EXPECT_EQ(fwd->request[http::field::host], "127.0.0.1");
}

// Recognised by its address, not its text, so a case has to use this constant and not a literal
// that reads the same.
constexpr const char* kRefused = "(refused by the gate)";

struct TargetCase {
  const char* why;
  http::verb method;
  const char* target;
  const char* forwarded;  // nullptr: a forward build error; kRefused: a 400 from the gate
};
// Lets GoogleTest name a failing case by its reason instead of dumping the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.why; }

class ForwardTargetTest : public ::testing::TestWithParam<TargetCase> {};

// Each case ends in one of three ways: a 400 from the gate, an error on the way to the forward
// request, or a request whose host and port are still the upstream's. The last check matters
// because a target simply appended after "localhost:3000" could change the host: "@evil.example/x"
// would turn the real host into user info.
TEST_P(ForwardTargetTest, KeepsTheUpstreamsHost) {
  const auto& c = GetParam();
  Request req = make_request(c.method, c.target);
  if (c.forwarded == kRefused) {
    auto gate = read_at_gate(req);
    ASSERT_FALSE(gate) << c.why;
    EXPECT_EQ(gate.error().status, http::status::bad_request) << c.why;
    EXPECT_EQ(gate.error().reason, "path") << c.why;
    return;
  }
  auto fwd = forward_of("http://localhost:3000/mcp", req);
  if (c.forwarded == nullptr) {
    ASSERT_FALSE(fwd) << c.why << ": " << fwd->request.target();
    // Makes sure the failure came after the gate, since a gate refusal would carry the prefix.
    EXPECT_FALSE(fwd.error().starts_with("refused")) << c.why;
    return;
  }
  ASSERT_TRUE(fwd) << c.why << ": " << fwd.error();
  EXPECT_EQ(fwd->connect_host, "localhost") << c.why;
  EXPECT_EQ(fwd->port, "3000") << c.why;
  EXPECT_EQ(fwd->request.target(), c.forwarded) << c.why;
}

// Dot segments are resolved before the prefix is added, with %2e read as a dot. In
// "/a/%2e%2E/%2e./b" the first pair cancels "a", the second has nothing left to remove, and "/b"
// becomes "/mcp/b". The query is not resolved, and a fragment is cut off. An encoded slash inside
// a name stays as it is, but dots next to an encoded slash or a backslash are refused, because an
// upstream that decodes them would see a segment that climbs.
INSTANTIATE_TEST_SUITE_P(
    Targets, ForwardTargetTest,
    ::testing::Values(
        TargetCase{"origin form", http::verb::get, "/a/b?c=d", "/mcp/a/b?c=d"},
        TargetCase{"absolute form", http::verb::get, "http://evil.example:81/x?y=1", "/mcp/x?y=1"},
        TargetCase{"absolute form without path", http::verb::get, "http://evil.example", "/mcp/"},
        TargetCase{"authority form", http::verb::connect, "evil.example:443", "/mcp/"},
        TargetCase{"user-info escape", http::verb::get, "@evil.example/x", nullptr},
        TargetCase{"label escape", http::verb::get, ".evil.example/x", nullptr},
        TargetCase{"port escape", http::verb::get, ":8080/x", nullptr},
        TargetCase{"asterisk", http::verb::options, "*", nullptr},
        TargetCase{"authority form on GET", http::verb::get, "evil.example:443", nullptr},
        TargetCase{"bad characters", http::verb::get, "/a b", nullptr},
        TargetCase{"a scheme without authority", http::verb::get, "http:]", nullptr},
        TargetCase{"dot segments climb no higher than the prefix", http::verb::get, "/../../../x", "/mcp/x"},
        TargetCase{"encoded dots", http::verb::get, "/a/%2e%2E/%2e./b", "/mcp/b"},
        TargetCase{"dots inside", http::verb::get, "/a/./b/../c/.", "/mcp/a/c/"},
        TargetCase{"dot-dot at the end", http::verb::get, "/a/b/..", "/mcp/a/"},
        TargetCase{"query left alone", http::verb::get, "/a/../b?x=/../y", "/mcp/b?x=/../y"},
        TargetCase{"a fragment hides no dot segment", http::verb::get, "/a/%2e%2e/..#x", "/mcp/"},
        TargetCase{"a fragment after the query", http::verb::get, "/a?q=1#/../x", "/mcp/a?q=1"},
        TargetCase{"empty segments kept", http::verb::get, "/a//b", "/mcp/a//b"},
        TargetCase{"absolute form with dot segments", http::verb::get, "http://h/../../secret", "/mcp/secret"},
        TargetCase{"dots that are part of a name", http::verb::get, "/a/..b/c..", "/mcp/a/..b/c.."},
        TargetCase{"encoded slash in a name", http::verb::get, "/files/a%2Fb", "/mcp/files/a%2Fb"},
        TargetCase{"dots behind an encoded slash", http::verb::get, "/a/..%2f..%2fx", kRefused},
        TargetCase{"dots behind an encoded backslash", http::verb::get, "/a/%2e%2e%5Cx", kRefused},
        TargetCase{"dots behind a backslash", http::verb::get, "/a/..\\x", kRefused}));

TEST(BuildForward, RefusesUpstreamsThatAreNoAbsoluteUrl) {
  Request req = make_request(http::verb::get, "/x");
  // The port cases sit just outside what is accepted: 0 and 65536 are beyond the ends of the
  // range, and "000080" has six digits, while "00080" with five passes in the next test.
  for (std::string upstream :
       {"localhost:3000", "localhost", "http://", "http://a@b@localhost/", "http://evil.example\\@localhost",
        // A port is one to five digits naming 1-65535, nothing else.
        "http://127.0.0.1:+3000/mcp", "http://127.0.0.1:3000:4000/mcp", "http://127.0.0.1:3000%00/mcp",
        "http://localhost:3000%2f", "http://localhost:-1", "http://localhost:0", "http://localhost:65536",
        "http://localhost:000080", "http://localhost: 80", "http://localhost:0x50", "http://localhost:3000\\",
        // The URL parser reads this port before the last "@", where no port follows the host.
        "http://u:p@localhost:2p@localhost/"}) {
    auto forward = build_forward(upstream, req, "/x");
    // The port is read only when the expectation fails, which is exactly when `forward` holds a
    // value.
    EXPECT_FALSE(forward) << upstream << " connects to port " << forward->port;
  }
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the string. As a plain literal the URL would end at
  // "3000" and be accepted.
  EXPECT_FALSE(build_forward("http://127.0.0.1:3000\0/mcp"s, req, "/x"));
}

TEST(BuildForward, ConnectsToThePortWritten) {
  // The port is passed on as text, so "00080" keeps its zeros. 1 and 65535 are the ends of the
  // range, and the colon inside "user:pw" must not be taken for the start of a port.
  const std::pair<const char*, const char*> cases[] = {
      {"http://localhost:65535/mcp", "65535"},   {"http://localhost:1", "1"},
      {"http://localhost:00080", "00080"},       {"http://localhost:/mcp", "80"},  // an empty port is the default
      {"http://user:pw@localhost:3000", "3000"},
  };
  for (const auto& [upstream, port] : cases) {
    auto forward = build_forward(upstream, make_request(http::verb::get, "/x"), "/x");
    ASSERT_TRUE(forward) << upstream << ": " << forward.error();
    EXPECT_EQ(forward->port, port) << upstream;
  }
}

TEST(Answers, RefusalsCarryTheirExactStatusHeadersAndBodies) {
  // The header lists here hold no Date or Content-Length, since frame_answer() adds those later.
  Response unreachable = daemon_unreachable_answer();
  EXPECT_EQ(unreachable.result_int(), 503u);
  EXPECT_EQ(headers_of(unreachable), (Headers{{"Content-Type", "application/json"},
                                              {"x-yeln-verdict", "BLOCKED"},
                                              {"x-yeln-reason", "daemon-unreachable"}}));
  EXPECT_EQ(unreachable.body(),
            "{\"error\":{\"code\":-32603,\"message\":\"Protection layer unreachable \u2014 "
            "request blocked (fail-closed)\"}}");

  // The quotes in the reason must come out escaped, or the body would not be valid JSON.
  Response blocked = blocked_answer("id-1", "no \"way\"");
  EXPECT_EQ(blocked.result_int(), 403u);
  EXPECT_EQ(
      headers_of(blocked),
      (Headers{{"Content-Type", "application/json"}, {"x-yeln-verdict", "BLOCKED"}, {"x-yeln-intent-id", "id-1"}}));
  EXPECT_EQ(blocked.body(), R"({"error":{"code":-32600,"message":"no \"way\""}})");

  Response build = forward_build_error_answer("bad");
  EXPECT_EQ(build.result_int(), 502u);
  // This answer sets no Content-Type, unlike the upstream error below.
  EXPECT_TRUE(headers_of(build).empty());
  EXPECT_EQ(build.body(), "Forward build error: bad");

  Response upstream = upstream_error_answer("refused");
  EXPECT_EQ(headers_of(upstream), (Headers{{"Content-Type", "text/plain"}}));
  EXPECT_EQ(upstream.body(), "Upstream error: refused");
}

TEST(Answers, BlockVerdict) {
  using nlohmann::json;
  // A missing reason, or one that is not a string, gets the standard text, but an empty string is
  // a real reason and stays empty.
  EXPECT_EQ(block_message(json{{"verdict", "BLOCKED"}, {"reason", "r"}}), "r");
  EXPECT_EQ(block_message(json{{"verdict", "BLOCKED"}}), "Blocked by protection rules");
  EXPECT_EQ(block_message(json{{"verdict", "BLOCKED"}, {"reason", 3}}), "Blocked by protection rules");
  EXPECT_EQ(block_message(json{{"verdict", "BLOCKED"}, {"reason", ""}}), "");
  // An empty optional means the request is not blocked. Only an object whose verdict is exactly
  // "BLOCKED" counts: lower case, a boolean, a bare string or an array does not, and none of them
  // may throw.
  for (const json& passes : {json{{"verdict", "blocked"}}, json{{"verdict", "APPROVED"}}, json{{"verdict", true}},
                             json(nullptr), json("BLOCKED"), json::array({"BLOCKED"})}) {
    EXPECT_EQ(block_message(passes), std::nullopt) << passes.dump();
  }
}

TEST(Answers, EvaluationAndReceiptParams) {
  Request req = make_request(http::verb::post, "/mcp?x=1");
  Classification c{"tool_call:s", "s"};
  // Comparing the text works because the JSON library keeps object keys sorted, so dump() gives
  // the same order whatever order the fields were set in.
  EXPECT_EQ(evaluate_params(req.method_string(), "/mcp?x=1", c, "agent_1", "iid").dump(),
            R"({"action_metadata":{"method":"POST","source":"yeln","uri":"/mcp?x=1"},)"
            R"("action_target":"s","action_type":"tool_call:s","agent_id":"agent_1","intent_id":"iid"})");
  // An empty agent id is written as "" and not left out.
  EXPECT_EQ(receipt_params(c, "").dump(), R"({"action_type":"tool_call:s","agent_id":""})");
}

TEST(Relay, PutsVerdictHeadersFirstAndDropsUpstreamVerdicts) {
  UpstreamAnswer up;
  // The status comes from the upstream even when it is an error. The verdict stays APPROVED, as it
  // speaks of the request and not of how the upstream answered it.
  up.response.result(404);
  up.response.set(http::field::content_type, "application/json");
  // Spelled in another case than the proxy's own header, and still dropped. Otherwise the harness
  // would receive two verdicts that contradict each other.
  up.response.set("X-Yeln-Verdict", "BLOCKED");
  up.response.insert(http::field::set_cookie, "a=1");
  up.response.insert(http::field::set_cookie, "b=2");
  up.response.set("x-yeln-intent-id", "forged");
  up.response.set(http::field::content_length, "2");
  up.response.body() = "{}";

  Response res = relay(up, "iid");
  EXPECT_EQ(res.result_int(), 404u);
  // The proxy's two fields come first and the rest follow in the upstream's order, with both
  // cookies kept apart.
  EXPECT_EQ(headers_of(res), (Headers{{"x-yeln-verdict", "APPROVED"},
                                      {"x-yeln-intent-id", "iid"},
                                      {"Content-Type", "application/json"},
                                      {"Set-Cookie", "a=1"},
                                      {"Set-Cookie", "b=2"},
                                      {"Content-Length", "2"}}));
  EXPECT_EQ(res.body(), "{}");
}

TEST(Relay, BodyThatBrokeOffIsAnnouncedEmpty) {
  UpstreamAnswer up;
  up.response.result(200);
  up.response.set(http::field::transfer_encoding, "chunked");
  // The chunked header has to go together with the body: if it stayed, the harness would wait for
  // chunks that never come. A length of 0 ends the answer at once.
  up.body_complete = false;
  Response res = relay(up, "iid");
  EXPECT_EQ(res[http::field::content_length], "0");
  EXPECT_EQ(res.find(http::field::transfer_encoding), res.end());
  EXPECT_TRUE(res.body().empty());
}

TEST(FrameAnswer, AddsDateLengthAndClose) {
  // A fixed time is passed in, so the expected date does not depend on the clock.
  auto when = std::chrono::system_clock::time_point(std::chrono::seconds(784111777));
  EXPECT_EQ(http_date(when), "Sun, 06 Nov 1994 08:49:37 GMT");

  Response plain = forward_build_error_answer("x");
  // The answer has no framing yet, so its length is taken from the body: "Forward build error: x"
  // has 22 bytes.
  frame_answer(plain, http::verb::get, true, when);
  EXPECT_EQ(plain[http::field::date], "Sun, 06 Nov 1994 08:49:37 GMT");
  EXPECT_EQ(plain[http::field::content_length], std::to_string(plain.body().size()));
  EXPECT_TRUE(plain.keep_alive());

  // A date already present is kept, and an answer that is already chunked gets no Content-Length,
  // because the two ways of framing must not appear together. Passing false for keep-alive marks
  // the connection for closing.
  Response dated = upstream_error_answer("x");
  dated.set(http::field::date, "kept");
  dated.set(http::field::transfer_encoding, "chunked");
  frame_answer(dated, http::verb::get, false, when);
  EXPECT_EQ(dated[http::field::date], "kept");
  EXPECT_EQ(dated.find(http::field::content_length), dated.end());
  EXPECT_FALSE(dated.keep_alive());

  // HTTP allows no Content-Length on a 204 answer, so not even a length of 0 may be added.
  Response no_content{http::status::no_content, 11};
  frame_answer(no_content, http::verb::get, true, when);
  EXPECT_EQ(no_content.find(http::field::content_length), no_content.end());
}

}  // namespace
}  // namespace zelk::yeln
