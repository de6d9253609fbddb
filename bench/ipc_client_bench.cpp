// One daemon request through ipc_request against an in-process socket server, beside the
// floor of the same exchange done by hand (connect, write, read to the newline, close) with
// blocking calls on the same server. The argument is the size of the answer's result text.
// Then, in interleaved rounds, a 64 KB answer (one long text, and the same size of agent
// records) against its floor. Goal: a 64 KB answer within 3x the socket floor.
#include "ipc/daemon_client.hpp"
#include "support/temp_dir.hpp"

#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

namespace asio = boost::asio;
using asio::local::stream_protocol;
// With this token a failed socket operation hands back its error code as the first tuple member
// instead of throwing, so the server's coroutines can end quietly when a client goes away.
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

// A result of `size` bytes: one text, or agent records as the daemon's lists hold them.
std::string text_result(std::size_t size) { return "\"" + std::string(size, 'x') + "\""; }
// The length is checked before each record is added, so the list passes `size` by less than one
// record. `size` must be above 1: the closing bracket takes the place of the last record's comma,
// which needs at least one record.
std::string records_result(std::size_t size) {
  std::string list = "[";
  for (int i = 0; list.size() < size; ++i)
    list += R"({"agent_id":"agent_)" + std::to_string(1000 + i) +
            R"(","name":"Mirel Stone","status":"active","health":96.5,"tags":["review","ship"],"task":{"id":"t)" +
            std::to_string(i) + R"(","summary":"Ship the billing export"}},)";
  list.back() = ']';
  return list;
}

// Answers every line with {"id":<its id>,"result":<result>}.
class AnswerServer {
 public:
  explicit AnswerServer(std::size_t payload_size) : AnswerServer(text_result(payload_size)) {}
  // The socket is bound and listening before the constructor returns, so a client may connect at
  // once and wait in the backlog even if the thread has not begun to run.
  explicit AnswerServer(std::string result) : result_(std::move(result)), acceptor_(io_) {
    path_ = dir_.path("d.sock");
    stream_protocol::endpoint endpoint(path_);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(256);
    // The accept loop is queued before the thread starts, because run() returns at once on a
    // context that has no work.
    asio::co_spawn(io_, accept_loop(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }
  // The accept loop keeps the context busy for as long as it waits, so run() must be stopped
  // before the join. The join comes before the members go, since the thread still uses them.
  ~AnswerServer() {
    io_.stop();
    thread_.join();
  }
  const std::string& path() const { return path_; }

 private:
  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto [ec, socket] = co_await acceptor_.async_accept(use_tuple);
      if (ec) co_return;
      asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
    }
  }
  // Serves one request per connection; the socket closes when the coroutine ends.
  asio::awaitable<void> serve(stream_protocol::socket socket) {
    std::string line;
    auto [ec, n] = co_await asio::async_read_until(socket, asio::dynamic_buffer(line), '\n', use_tuple);
    if (ec) co_return;
    std::string id = "x";
    // The marker is 6 characters long. In {"id":"req_0_0",...} it is found at 1, the id starts at
    // 7 and the next quote is at 14, which gives the 7 characters req_0_0. A line without the
    // marker is answered with the id x.
    if (auto start = line.find(R"("id":")"); start != std::string::npos) {
      start += 6;
      id = line.substr(start, line.find('"', start) - start);
    }
    // The answer stays in the coroutine's frame until the write completes, as asio::buffer only
    // points at it.
    std::string answer = R"({"id":")" + id + R"(","result":)" + result_ + "}\n";
    co_await asio::async_write(socket, asio::buffer(answer), use_tuple);
  }

  std::string result_;
  zelk::testing::TempDir dir_;
  std::string path_;
  // Must stay declared above acceptor_, which is constructed from it.
  asio::io_context io_;
  stream_protocol::acceptor acceptor_;
  std::thread thread_;
};

// Drives the request to its end on the calling thread. run() returns only when no work is left, so
// the handler may write to the local `ok` by reference.
bool one_request(asio::io_context& io, const std::string& path) {
  bool ok = false;
  asio::co_spawn(io, zelk::ipc::ipc_request(path, "agent.list", std::nullopt),
                 [&](std::exception_ptr, zelk::Result<nlohmann::json> r) { ok = r.has_value(); });
  // The run() of the previous call left the context stopped; without a restart the next one would
  // return without doing the request.
  io.restart();
  io.run();
  return ok;
}

bool one_raw_exchange(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // copy() adds no terminator: the last byte, left zero by the initialiser, ends the path.
  path.copy(addr.sun_path, sizeof addr.sun_path - 1);
  static const std::string request = R"({"id":"req_0_0","method":"agent.list"})"
                                     "\n";
  // A 64 KB answer is longer than 65,536 bytes with its envelope, so it takes at least 9 reads of
  // this size.
  char buffer[8192];
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size());
  for (bool line_done = false; ok && !line_done;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    line_done = std::memchr(buffer, '\n', static_cast<std::size_t>(n)) != nullptr;
  }
  ::close(fd);
  return ok;
}

void BM_IpcRequest(benchmark::State& state) {
  AnswerServer server(static_cast<std::size_t>(state.range(0)));
  asio::io_context io;
  for (auto _ : state)
    if (!one_request(io, server.path())) state.SkipWithError("request failed");
}

void BM_RawFloor(benchmark::State& state) {
  AnswerServer server(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    if (!one_raw_exchange(server.path())) state.SkipWithError("raw exchange failed");
}

// Real time, because the answer is made on the server's thread and the caller's own CPU time would
// leave out the wait for it.
BENCHMARK(BM_IpcRequest)->Arg(16)->Arg(64 * 1024)->UseRealTime();
BENCHMARK(BM_RawFloor)->Arg(16)->Arg(64 * 1024)->UseRealTime();

// Sorts its own copy and needs at least one value. For an even count it takes the upper of the two
// middle values: index 200 of 400.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Request and floor one after the other in each round, so both see the same machine.
void report_64k(const char* what, std::string result) {
  AnswerServer server(std::move(result));
  asio::io_context io;
  std::vector<double> request_ms, floor_ms;
  for (int round = 0; round < 400; ++round) {
    auto t0 = std::chrono::steady_clock::now();
    bool ok = one_request(io, server.path());
    auto t1 = std::chrono::steady_clock::now();
    // The exchange stands before && so that it runs even when the request failed. A failure of
    // either ends the report without figures.
    ok = one_raw_exchange(server.path()) && ok;
    auto t2 = std::chrono::steady_clock::now();
    if (!ok) {
      std::printf("%s: exchange failed\n", what);
      return;
    }
    request_ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    floor_ms.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  double request = median(request_ms), floor = median(floor_ms);
  std::printf("64 KB answer, %s: request %.3f ms, socket floor %.3f ms = %.1fx the floor (goal: within 3x)\n", what,
              request, floor, request / floor);
}

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // These reports run after the registered benchmarks, whatever filter was given to those.
  report_64k("one text", text_result(64 * 1024));
  report_64k("agent records", records_result(64 * 1024));
}
