// The benchmark's processes, one binary in two roles, each running until SIGINT/SIGTERM:
//   yeln_bench_helper services <session dir>   a fast native daemon (one thread, answers
//                                              every line at once without a JSON tree)
//                                              and a fast upstream (two threads, one event
//                                              loop each); prints "upstream_port=<n>"
//   yeln_bench_helper proxy <session dir> <upstream> [threads]
//                                              the proxy alone, started through its
//                                              command on port 0; prints "proxy_port=<n>"
// The stand-ins cost as little as they can, so that what the benchmark measures beyond
// the direct reference is the proxy's own cost.
#include "commands/yeln_commands.hpp"
#include "state/app.hpp"
#include "support/recording_event_sink.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/use_future.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zelk;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
// Each awaited operation hands back its error as the first tuple element instead of throwing, so
// the loops below can end a connection with a plain co_return.
constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

// Works only because main has blocked both signals: a signal that comes before the sigwait stays
// pending and is picked up here instead of ending the process.
void wait_for_signal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  int sig = 0;
  sigwait(&set, &sig);
}

// Event loops of one thread each, stopped on destruction.
class Loops {
 public:
  // The count has to be at least 1, because at() takes its index modulo the number of loops.
  explicit Loops(int count) {
    for (int i = 0; i < count; ++i) loops_.push_back(std::make_unique<asio::io_context>(1));
  }
  // stop() makes run() return even though each thread holds a work guard; without it the joins
  // would wait forever.
  ~Loops() {
    for (auto& loop : loops_) loop->stop();
    for (auto& thread : threads_) thread.join();
  }
  // The index wraps, so a growing counter deals out loops in turn: with two loops, 0, 1, 2 gives
  // the first, the second, the first.
  asio::io_context& at(std::size_t i) { return *loops_[i % loops_.size()]; }
  void run() {
    for (auto& loop : loops_) {
      threads_.emplace_back([l = loop.get()] {
        // The second upstream loop has nothing to do until a connection is dealt to it. Without
        // the guard its run() would return at once and those connections would never be served.
        auto guard = asio::make_work_guard(*l);
        l->run();
      });
    }
  }

 private:
  std::vector<std::unique_ptr<asio::io_context>> loops_;
  std::vector<std::thread> threads_;
};

// One request line in, one approving answer out: the id is copied from the line as it is.
asio::awaitable<void> answer_daemon_request(asio::local::stream_protocol::socket socket) {
  std::string line(512, '\0');
  std::size_t have = 0;
  for (;;) {
    // A full buffer would leave a read of zero bytes, which completes without progress, so the
    // space doubles first: 512, then 1024.
    if (have == line.size()) line.resize(line.size() * 2);
    auto [ec, n] = co_await socket.async_read_some(asio::buffer(line.data() + have, line.size() - have), kTuple);
    if (ec) co_return;
    have += n;
    if (std::string_view(line.data(), have).find('\n') != std::string_view::npos) break;
  }
  std::string_view request(line.data(), have);
  // Matched byte for byte, so a space after the colon counts as no id, and the connection then
  // closes without an answer.
  constexpr std::string_view kId = R"("id":")";
  auto start = request.find(kId);
  if (start == std::string_view::npos) co_return;
  start += kId.size();
  auto end = request.find('"', start);
  // For a line holding "id":"7" the reply starts with {"id":"7". The bytes between the quotes are
  // never unescaped, so they need no escaping on the way out.
  std::string reply =
      R"({"id":")" + std::string(request.substr(start, end - start)) + R"(","result":{"verdict":"APPROVED"}})" + "\n";
  co_await asio::async_write(socket, asio::buffer(reply), kTuple);
}

asio::awaitable<void> serve_daemon(asio::local::stream_protocol::acceptor& acceptor) {
  for (;;) {
    auto [ec, socket] = co_await acceptor.async_accept(kTuple);
    if (ec) co_return;
    asio::co_spawn(acceptor.get_executor(), answer_daemon_request(std::move(socket)), asio::detached);
  }
}

// Keep-alive HTTP: every request answered 200 with a small JSON body.
asio::awaitable<void> answer_upstream_requests(asio::ip::tcp::socket socket) {
  // Kept across requests, since a read may already have taken in the start of the next one. The
  // parser is made anew each time because it handles a single message.
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    auto [ec, n] = co_await http::async_read(socket, buffer, parser, kTuple);
    if (ec) co_return;
    http::response<http::string_body> res{http::status::ok, 11};
    res.set(http::field::content_type, "application/json");
    res.body() = R"({"ok":true})";
    // Follows the request's own wish; when the client asked to close, the check after the write
    // ends the connection.
    res.keep_alive(parser.get().keep_alive());
    res.prepare_payload();
    auto [wec, wn] = co_await http::async_write(socket, res, kTuple);
    if (wec || !res.keep_alive()) co_return;
  }
}

asio::awaitable<void> serve_upstream(asio::ip::tcp::acceptor& acceptor, Loops& loops) {
  for (std::size_t turn = 0;; ++turn) {
    auto& loop = loops.at(turn);
    // The new socket is tied to the chosen loop, not the acceptor's, so all work of one connection
    // stays on one thread.
    auto [ec, socket] = co_await acceptor.async_accept(loop, kTuple);
    if (ec) co_return;
    // Small answers go out at once instead of waiting to be merged. A failure lands in ec and the
    // connection is served anyway.
    socket.set_option(asio::ip::tcp::no_delay(true), ec);
    asio::co_spawn(loop, answer_upstream_requests(std::move(socket)), asio::detached);
  }
}

int run_services(const std::string& dir) {
  Loops daemon_loop(1);
  Loops upstream_loops(2);
  std::filesystem::create_directories(std::filesystem::path(dir) / ".zelk");
  std::string socket_path = (std::filesystem::path(dir) / ".zelk" / "zelk.sock").string();
  // Binding to a path that already exists fails, so a socket file left by an earlier run has to go
  // first.
  std::filesystem::remove(socket_path);
  asio::local::stream_protocol::acceptor daemon(daemon_loop.at(0), asio::local::stream_protocol::endpoint(socket_path));
  asio::ip::tcp::acceptor upstream(upstream_loops.at(0));
  // Port 0 lets the system pick a free port; local_endpoint() reads the real one back for the
  // printed line.
  asio::ip::tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
  upstream.open(endpoint.protocol());
  upstream.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  upstream.bind(endpoint);
  upstream.listen(1024);
  // The coroutines only queue up here and start once run() adds the threads. Both sockets already
  // listen by the time the port is printed, so a reader of that line can connect at once.
  asio::co_spawn(daemon_loop.at(0), serve_daemon(daemon), asio::detached);
  asio::co_spawn(upstream_loops.at(0), serve_upstream(upstream, upstream_loops), asio::detached);
  daemon_loop.run();
  upstream_loops.run();
  std::printf("upstream_port=%u\n", upstream.local_endpoint().port());
  // Output to a pipe is held back in a buffer, and the process now sleeps until a signal, so
  // without the flush the reader would not see the port.
  std::fflush(stdout);
  wait_for_signal();
  std::filesystem::remove(socket_path);
  return 0;
}

int run_proxy(const std::string& dir, const std::string& upstream, int threads) {
  boost::asio::thread_pool pool(threads);
  zelk::testing::RecordingEventSink sink;
  AppState state(dir);
  App app{pool.get_executor(), state, sink};
  // The start command runs on the pool while this thread blocks in get(), which cannot deadlock
  // because this thread is not one of the pool's.
  auto started = boost::asio::co_spawn(
                     pool, commands::yeln_start(app, {{"upstream", upstream}, {"agentId", "bench"}, {"port", 0}}),
                     boost::asio::use_future)
                     .get();
  if (!started) {
    std::fprintf(stderr, "%s\n", started.error().c_str());
    return 1;
  }
  std::printf("proxy_port=%d\n", started->at("port").get<int>());
  std::fflush(stdout);
  wait_for_signal();
  // Ends the pool's threads while app, state and sink still exist, as work on the pool may refer
  // to them.
  pool.stop();
  pool.join();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // New threads inherit this mask. If one of them had the signals unblocked, the default action
  // would kill the process there and the socket file would stay behind.
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts

  std::string role = argc > 1 ? argv[1] : "";
  if (role == "services" && argc == 3) return run_services(argv[2]);
  if (role == "proxy" && (argc == 4 || argc == 5)) {
    return run_proxy(argv[2], argv[3], argc == 5 ? std::atoi(argv[4]) : 4);
  }
  std::fprintf(stderr, "usage: %s services <dir> | proxy <dir> <upstream> [threads]\n", argv[0]);
  return 2;
}
