// Relayed answers reach the harness framed once: on a kept-alive connection the next answer
// starts exactly where the last one ended, and an answer whose end only the closing
// connection shows is followed by that close.
#include "yeln/proxy_fixture.hpp"

#include <boost/asio/read.hpp>

#include <string>

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

// An upstream that answers every request with the same bytes and then closes.
class RawUpstream {
 public:
  // The acceptor is bound and listening when the constructor returns, so url() can be used at
  // once. The accept loop captures this, so the object must stay where it is while connections are
  // served.
  explicit RawUpstream(std::string answer) : answer_(std::move(answer)), acceptor_(service_.io()) {
    asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(16);
    asio::co_spawn(service_.io(), serve_each(acceptor_, [this](auto socket) { return serve(std::move(socket)); }),
                   asio::detached);
  }
  // The port was left to the system, so it is read back from the acceptor.
  std::string url() const { return "http://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()); }

 private:
  asio::awaitable<void> serve(asio::ip::tcp::socket socket) {
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    // as_tuple hands errors back as values. A connection that ends without a complete request is
    // dropped quietly instead of throwing out of the coroutine.
    auto [ec, n] = co_await http::async_read(socket, buffer, request, asio::as_tuple(asio::use_awaitable));
    if (ec) co_return;
    // The answer goes out byte for byte, with no HTTP library in between to correct it; the cases
    // need malformed or unusual framing to arrive unchanged. The buffer only points at answer_,
    // which therefore has to be a member and not a local copy.
    auto [wec, wn] = co_await asio::async_write(socket, asio::buffer(answer_), asio::as_tuple(asio::use_awaitable));
    boost::system::error_code ignored;
    // Some answers have no length and no chunks, so this close is the only sign that their body is
    // complete.
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  }

  std::string answer_;
  // Declared before the acceptor, which is built on its io context; members are constructed in the
  // order of declaration.
  ServiceThread service_;
  asio::ip::tcp::acceptor acceptor_;
};

// One upstream answer and what the harness must see of it. The expected body is the content after
// any chunk framing has been removed.
struct FramingCase {
  const char* why;
  http::verb method;
  std::string upstream_answer;
  unsigned status;
  std::string body;
  bool closes;  // the proxy closes the connection after this answer
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FramingCase.
// Failures then show the description instead of a dump of bytes.
void PrintTo(const FramingCase& c, std::ostream* os) { *os << c.why; }

class RelayFraming : public ProxyFixture, public ::testing::WithParamInterface<FramingCase> {};

// One answer read as a client reads it: a HEAD answer has no body, whatever its fields say.
HttpResponse read_answer(asio::ip::tcp::socket& socket, beast::flat_buffer& buffer, http::verb method) {
  http::response_parser<http::string_body> parser;
  parser.body_limit(boost::none);
  // Has to be set before reading. Without it a HEAD answer with "Content-Length: 5" would keep the
  // parser waiting for five bytes that never come.
  if (method == http::verb::head) parser.skip(true);
  http::read(socket, buffer, parser);
  return parser.release();
}

TEST_P(RelayFraming, EveryAnswerEndsWhereTheClientLooksForItsEnd) {
  const auto& c = GetParam();
  // Local to the test, so it outlives every request made here.
  RawUpstream upstream(c.upstream_answer);
  auto started = start({{"upstream", upstream.url()}, {"agentId", "a"}, {"port", 0}});
  ASSERT_TRUE(started) << started.error();
  Harness harness(started->at("port").get<unsigned short>());
  // Used for both rounds in place of the harness's private buffer, so that bytes left over from
  // one answer are seen by the next read and can be counted at the end.
  beast::flat_buffer buffer;

  // The second round is the real check on framing: a surplus chunk end or a missing byte in the
  // first answer would spoil the start of the second. After an answer that closes the connection
  // there can be no second round.
  for (int round = 0; round < (c.closes ? 1 : 2); ++round) {
    HttpRequest req{c.method, "/x", 11};
    req.set(http::field::host, "127.0.0.1");
    // Sent without prepare_payload and with Host as its only field, so even a POST here has no
    // body.
    http::write(harness.socket(), req);
    HttpResponse res = read_answer(harness.socket(), buffer, c.method);
    EXPECT_EQ(res.result_int(), c.status) << c.why << ", answer " << round;
    EXPECT_EQ(res.body(), c.body) << c.why << ", answer " << round;
    EXPECT_EQ(res["x-yeln-verdict"], "APPROVED") << c.why;
  }
  // Nothing follows the last answer: the proxy either waits for the next request or closes.
  EXPECT_EQ(buffer.size(), 0u) << c.why << ": stray bytes after the answer";
  if (c.closes) {
    char byte;
    boost::system::error_code ec;
    // End of file must follow at once. If the proxy left the connection open, the client could not
    // tell that a body without a length had ended.
    asio::read(harness.socket(), asio::buffer(&byte, 1), ec);
    EXPECT_EQ(ec, asio::error::eof) << c.why;
  }
}

// Answers to HEAD and those with status 204 or 304 end with their head, whatever length or chunks
// they name. The HTTP/1.0 body ends with the upstream's close, yet the harness's connection stays
// open, so the proxy must frame it anew. "gzip, chunked" loses its chunks and keeps its coded
// bytes, "zzzz". With gzip alone, or after a 101, the close is what ends the exchange.
INSTANTIATE_TEST_SUITE_P(
    Answers, RelayFraming,
    ::testing::Values(
        FramingCase{"an empty chunked body", http::verb::post,
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 200, "", false},
        FramingCase{"a chunked body", http::verb::post,
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n2\r\nde\r\n0\r\n\r\n", 200,
                    "abcde", false},
        FramingCase{"a 204 that names chunks", http::verb::post,
                    "HTTP/1.1 204 No Content\r\nTransfer-Encoding: chunked\r\n\r\n", 204, "", false},
        FramingCase{"a 204 that names a length", http::verb::post,
                    "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", 204, "", false},
        FramingCase{"a 304 with the length of what it stands for", http::verb::get,
                    "HTTP/1.1 304 Not Modified\r\nContent-Length: 7\r\n\r\n", 304, "", false},
        FramingCase{"a HEAD answer with a length", http::verb::head, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n",
                    200, "", false},
        FramingCase{"a HEAD answer that names chunks", http::verb::head,
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", 200, "", false},
        FramingCase{"a body ended by the upstream's close", http::verb::get, "HTTP/1.0 200 OK\r\n\r\nhello", 200,
                    "hello", false},
        FramingCase{"a coding other than chunked, ended by close", http::verb::post,
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n\x1f\x8b-zipped", 200, "\x1f\x8b-zipped", true},
        FramingCase{"chunked under another coding", http::verb::post,
                    "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n4\r\nzzzz\r\n0\r\n\r\n", 200, "zzzz",
                    false},
        FramingCase{"a switch of protocols the proxy does not make", http::verb::get,
                    "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n", 101, "",
                    true}));

// A status outside 100-599 is no HTTP answer: answered as an upstream that does not speak
// HTTP, and no receipt is filed.
class YelnUpstreamStatus : public ProxyFixture {};

TEST_F(YelnUpstreamStatus, OutsideHttpsRangeIsAnUpstreamError) {
  struct Case {
    std::string status_line;
    unsigned status;  // what the harness gets
  };
  // 099 and 600 lie just outside the range and 599 on its edge. The last row is an interim 100
  // followed by the real answer: the interim one is skipped and the 200 relayed.
  const Case cases[] = {
      {"HTTP/1.1 000 Zero", 502}, {"HTTP/1.1 099 Low", 502},  {"HTTP/1.1 600 High", 502},
      {"HTTP/1.1 999 Top", 502},  {"HTTP/1.1 599 Edge", 599}, {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK", 200},
  };
  for (const auto& c : cases) {
    // The length and body are added after the last status line, so in the row with the interim
    // answer they belong to the 200.
    RawUpstream upstream(c.status_line + "\r\nContent-Length: 2\r\n\r\nok");
    auto started = start({{"upstream", upstream.url()}, {"agentId", "a"}, {"port", 0}});
    ASSERT_TRUE(started) << started.error();
    Harness harness(started->at("port").get<unsigned short>());
    HttpResponse res = harness.send(post("/x", ""));
    EXPECT_EQ(res.result_int(), c.status) << c.status_line;
    if (c.status == 502) {
      EXPECT_EQ(res[http::field::content_type], "text/plain") << c.status_line;
      EXPECT_TRUE(res.body().starts_with("Upstream error: ")) << c.status_line << ": " << res.body();
      // The request was approved by the daemon, but an error made by the proxy itself carries no
      // verdict field.
      EXPECT_EQ(res["x-yeln-verdict"], "") << c.status_line;
    } else {
      EXPECT_EQ(res.body(), "ok") << c.status_line;
    }
    ASSERT_TRUE(stop());
  }
  std::size_t receipts = 0;
  // Each comparison adds 0 or 1, and the daemon's recorder covers all six proxies started above.
  for (const auto& call : daemon_.calls()) receipts += call.method == "receipt.ingest";
  EXPECT_EQ(receipts, 2u);  // for the two relayed answers only
}

}  // namespace
}  // namespace zelk::yeln::testing
