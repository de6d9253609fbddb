// What one exchange may hold: a request body up to its limit, an upstream answer up to its
// limit, an upstream silent up to the idle limit, and an upstream connection only while its
// harness is still there.
#include "support/async.hpp"
#include "yeln/proxy.hpp"
#include "yeln/proxy_fixture.hpp"
#include "yeln/stop_signal.hpp"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace std::chrono_literals;
using zelk::testing::wait_until;

// An upstream that answers every request with a script, and counts the connections the
// proxy still holds to it.
class ScriptedUpstream {
 public:
  // Once the request is read: `first`, then `repeat` every `every`, `repeats` times (without
  // end when negative), then `last`; then it waits for the proxy to close its end.
  struct Script {
    // Written even when empty, so a default Script sends zero bytes and then stays silent with the
    // connection open.
    std::string first;
    // An empty `repeat` switches the loop off, whatever `repeats` says.
    std::string repeat;
    std::chrono::milliseconds every{0};
    int repeats = 0;
    std::string last;
  };

  // `service_` is declared before `acceptor_` because the acceptor is built on its io_context.
  // Port 0 lets the system choose a free port, which url() reads back, so several upstreams can
  // run at once.
  explicit ScriptedUpstream(Script script) : script_(std::move(script)), acceptor_(service_.io()) {
    asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(64);
    asio::co_spawn(service_.io(), serve_each(acceptor_, [this](auto socket) { return serve(std::move(socket)); }),
                   asio::detached);
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }
  int accepted() const { return accepted_; }
  int open() const { return open_; }  // connections the proxy has not closed yet

 private:
  // Serves one request per connection. The as_tuple token hands errors back as values instead of
  // throwing them, and `ec` carries the first failed read or write past the remaining steps.
  // Control therefore still reaches the decrement at the end, and open() does not keep counting a
  // connection that broke off early.
  asio::awaitable<void> serve(asio::ip::tcp::socket socket) {
    constexpr auto tuple = asio::as_tuple(asio::use_awaitable);
    ++accepted_;
    ++open_;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    auto [ec, n] = co_await http::async_read(socket, buffer, request, tuple);
    if (!ec) {
      auto [first_ec, first_n] = co_await asio::async_write(socket, asio::buffer(script_.first), tuple);
      ec = first_ec;
    }
    asio::steady_timer timer(socket.get_executor());
    // With `repeats` at -1 only a failed write ends this loop, which is how an endless script
    // finds out that the proxy has closed. With 40, `i` runs from 0 to 39 and the text goes out 40
    // times.
    for (int i = 0; !ec && !script_.repeat.empty() && (script_.repeats < 0 || i < script_.repeats); ++i) {
      timer.expires_after(script_.every);
      auto [timer_ec] = co_await timer.async_wait(tuple);
      auto [repeat_ec, repeat_n] = co_await asio::async_write(socket, asio::buffer(script_.repeat), tuple);
      ec = repeat_ec;
    }
    if (!ec && !script_.last.empty()) {
      auto [last_ec, last_n] = co_await asio::async_write(socket, asio::buffer(script_.last), tuple);
      ec = last_ec;
    }
    // Holds the connection until the proxy closes it, when the read fails. Bytes that arrive
    // before that are dropped unanswered, so a second request on the same connection would get no
    // reply.
    char byte;
    while (!ec) {
      auto [read_ec, read_n] = co_await socket.async_read_some(asio::buffer(&byte, 1), tuple);
      ec = read_ec;
    }
    --open_;
  }

  Script script_;
  // Atomic because the service thread changes both counters while the test thread polls them
  // through accepted() and open().
  std::atomic<int> accepted_{0};
  std::atomic<int> open_{0};
  ServiceThread service_;
  asio::ip::tcp::acceptor acceptor_;
};

// Both heads stop at the blank line. The chunks come from `repeat`, and the closing "0" chunk from
// `last` if the script has one.
constexpr std::string_view kChunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
constexpr std::string_view kEventStreamHead =
    "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nTransfer-Encoding: chunked\r\n\r\n";

// A proxy started with settings of the test's own, the daemon letting everything through.
class YelnExchangeBounds : public ::testing::Test {
 protected:
  // Returns the port the proxy really listens on, or 0 after recording a failure. `adjust` runs
  // after the defaults are filled in, so it can override each of them. The socket path has to
  // match the one FakeDaemon builds from the same directory.
  unsigned short start(const std::string& upstream, const std::function<void(ProxySettings&)>& adjust = {}) {
    ProxySettings settings{
        .upstream = upstream,
        .agent_id = "a",
        .socket_path =
            std::make_shared<const std::string>((std::filesystem::path(dir_.root()) / ".zelk" / "zelk.sock").string()),
        .workers = 2,
    };
    if (adjust) adjust(settings);
    auto started = start_proxy(0, std::move(settings));
    EXPECT_TRUE(started) << started.error();
    if (!started) return 0;
    handle_ = std::move(*started);
    return handle_->port;
  }
  // Covers the tests that leave their proxy running. Those that start one per case stop it
  // themselves, before the next start() overwrites `handle_`.
  void TearDown() override { stop_through_handle(handle_); }

  // The order matters: `daemon_` reads `dir_` when it is built, and since members die in reverse,
  // it removes its socket file before `dir_` is destroyed.
  zelk::testing::TempDir dir_;
  FakeDaemon daemon_{dir_.root()};
  std::optional<YelnHandle> handle_;
};

TEST_F(YelnExchangeBounds, ARequestBodyOverItsLimitIsRefused413) {
  ScriptedUpstream upstream({.first = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"});
  auto port = start(upstream.url(), [](ProxySettings& s) { s.request_body_limit = 1000; });
  // One byte over the limit of 1000.
  const std::string over(1001, 'x');
  struct Case {
    const char* why;
    std::string request;
  };
  // The first case sends only its head, so the refusal has to come from the announced length
  // alone. In the chunked case no length is announced: 3e8 is 1000 in hex, which still fits, and
  // the next chunk of 1 byte makes 1001.
  const Case cases[] = {
      {"a length over the limit, before the body is sent",
       "POST / HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 1001\r\n\r\n"},
      {"a length over the limit", "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 1001\r\n\r\n" + over},
      {"chunks over the limit", "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n3e8\r\n" +
                                    std::string(1000, 'x') + "\r\n1\r\nx\r\n0\r\n\r\n"},
  };
  for (const auto& c : cases) {
    // Each case needs a connection of its own, because the refusal ends the one it is sent on.
    Harness harness(port);
    harness.write_raw(c.request);
    HttpResponse res = harness.read();  // no 100 Continue comes first
    EXPECT_EQ(res.result_int(), 413u) << c.why;
    EXPECT_EQ(res[http::field::content_type], "text/plain") << c.why;
    EXPECT_EQ(res["x-yeln-verdict"], "BLOCKED") << c.why;
    EXPECT_EQ(res["x-yeln-reason"], "body-size") << c.why;
    EXPECT_EQ(res.body(), "Refused: the request body is larger than 1000 bytes") << c.why;
    EXPECT_FALSE(res.keep_alive()) << c.why;
  }
  // The refusals came before the daemon was asked and before a connection to the upstream was
  // opened.
  EXPECT_TRUE(daemon_.calls().empty());
  EXPECT_EQ(upstream.accepted(), 0);

  // At the limit the body is taken.
  Harness harness(port);
  EXPECT_EQ(harness.send(post("/", std::string(1000, 'x'))).result_int(), 200u);
  EXPECT_EQ(upstream.accepted(), 1);
}

TEST_F(YelnExchangeBounds, AnAnswerOverItsLimitIsAnUpstreamError) {
  const std::string too_large = "Upstream error: the answer's body is larger than 100000 bytes";
  struct Case {
    const char* why;
    ScriptedUpstream::Script script;
    unsigned status;
    std::string body;  // its start, for a 502
  };
  // An endless body can only be refused while it is still arriving: 24 chunks of 4096 bytes make
  // 98304, and the 25th brings 102400, past the limit. The case with a length of 100001 sends no
  // body at all, so its message must come from the header. Exactly 100000 still passes.
  const Case cases[] = {
      {"endless chunks",
       {.first = std::string(kChunkedHead), .repeat = "1000\r\n" + std::string(4096, 'x') + "\r\n", .repeats = -1},
       502,
       too_large},
      {"a length over the limit", {.first = "HTTP/1.1 200 OK\r\nContent-Length: 100001\r\n\r\n"}, 502, too_large},
      {"a body to the close, over the limit",
       {.first = "HTTP/1.0 200 OK\r\n\r\n", .repeat = std::string(4096, 'x'), .repeats = -1},
       502,
       too_large},
      {"a length at the limit",
       {.first = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(100000, 'y')},
       200,
       std::string(100000, 'y')},
  };
  for (const auto& c : cases) {
    ScriptedUpstream upstream(c.script);
    auto port = start(upstream.url(), [](ProxySettings& s) { s.upstream_limits.answer_body = 100000; });
    Harness harness(port);
    HttpResponse res = harness.send(post("/", "{}"));
    EXPECT_EQ(res.result_int(), c.status) << c.why;
    EXPECT_EQ(res.body(), c.body) << c.why;
    if (c.status == 502) EXPECT_EQ(res[http::field::content_type], "text/plain") << c.why;
    // Polled because the count drops only once the upstream's own thread has noticed the close. It
    // is checked for the 200 answer too, so a finished exchange must not keep its connection
    // either.
    EXPECT_TRUE(wait_until([&] { return upstream.open() == 0; }, 10s))
        << c.why << ": the upstream connection stays open";
    // Stops the proxy while this case's upstream still exists, and frees `handle_` for the next
    // start().
    stop_through_handle(handle_);
  }
}

TEST_F(YelnExchangeBounds, AnUpstreamSilentPastTheIdleLimitIsAnUpstreamError) {
  struct Case {
    const char* why;
    ScriptedUpstream::Script script;
    unsigned status;
    std::string body;
  };
  // The limit is twenty times the steady answer's pause, so that a busy machine (the tests
  // run beside builds) does not stretch a pause past it.
  const Case cases[] = {
      {"no answer at all", {}, 502, "Upstream error: no answer from the upstream for 1500 ms"},
      {"a head, then nothing",
       {.first = std::string(kChunkedHead)},
       502,
       "Upstream error: no answer from the upstream for 1500 ms"},
      // The limit is on silence, not on the whole answer: 3 s of chunks 75 ms apart pass.
      {"a slow but steady answer",
       {.first = std::string(kChunkedHead), .repeat = "1\r\nz\r\n", .every = 75ms, .repeats = 40, .last = "0\r\n\r\n"},
       200,
       std::string(40, 'z')},
  };
  for (const auto& c : cases) {
    ScriptedUpstream upstream(c.script);
    // The expected messages quote this value as "1500 ms", so the two have to change together.
    auto port = start(upstream.url(), [](ProxySettings& s) { s.upstream_limits.idle = 1500ms; });
    Harness harness(port);
    HttpResponse res = harness.send(post("/", "{}"));
    EXPECT_EQ(res.result_int(), c.status) << c.why;
    EXPECT_EQ(res.body(), c.body) << c.why;
    EXPECT_TRUE(wait_until([&] { return upstream.open() == 0; }, 10s))
        << c.why << ": the upstream connection stays open";
    stop_through_handle(handle_);
  }
}

TEST_F(YelnExchangeBounds, AHarnessThatLeavesEndsItsExchange) {
  // An event stream that never ends, one event every 50 ms.
  ScriptedUpstream upstream(
      {.first = std::string(kEventStreamHead), .repeat = "c\r\ndata: tick\n\n\r\n", .every = 50ms, .repeats = -1});
  auto port = start(upstream.url() + "/mcp");
  {
    // Keeps all five connections open until the block ends. The harnesses never read, so the proxy
    // has to notice their leaving without a new request from them.
    std::vector<std::unique_ptr<Harness>> harnesses;
    for (int i = 0; i < 5; ++i) {
      harnesses.push_back(std::make_unique<Harness>(port));
      harnesses.back()->write_raw("GET /sse HTTP/1.1\r\nHost: x\r\nAccept: text/event-stream\r\n\r\n");
    }
    // Without this wait the harnesses could leave before the proxy had connected upstream, and the
    // check for 0 below would pass with nothing to release.
    ASSERT_TRUE(wait_until([&] { return upstream.open() == 5; }, 10s));
  }  // the harnesses close their connections
  // The script never ends by itself, so the count can reach 0 only if the proxy closes its side.
  EXPECT_TRUE(wait_until([&] { return upstream.open() == 0; }, 10s)) << upstream.open() << " upstream connections held";
  // No receipt: nothing was relayed.
  for (const auto& call : daemon_.calls()) EXPECT_EQ(call.method, "intent.evaluate");
}

TEST_F(YelnExchangeBounds, AHarnessThatSendsItsNextRequestEarlyIsStillThere) {
  ScriptedUpstream upstream(
      {.first = std::string(kChunkedHead), .repeat = "2\r\nok\r\n", .every = 100ms, .repeats = 2, .last = "0\r\n\r\n"});
  auto port = start(upstream.url());
  Harness harness(port);
  // Both requests go out in one write, so the second is already waiting during the 200 ms the
  // first answer takes. Those early bytes must not be mistaken for the harness closing its
  // connection.
  harness.write_raw(
      "POST /a HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}"
      "POST /b HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}");
  for (int i = 0; i < 2; ++i) {
    HttpResponse res = harness.read();
    EXPECT_EQ(res.result_int(), 200u) << "answer " << i;
    EXPECT_EQ(res.body(), "okok") << "answer " << i;
  }
  // One connection for each request, which fits an upstream that answers only once per connection.
  EXPECT_EQ(upstream.accepted(), 2);
}

}  // namespace
}  // namespace zelk::yeln::testing
