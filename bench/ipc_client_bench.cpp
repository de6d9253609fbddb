// One daemon request through ipc_request against an in-process socket server, beside the
// floor of the same exchange done by hand (connect, write, read to the newline, close) with
// blocking calls on the same server. The argument is the size of the answer's result text.
#include "ipc/daemon_client.hpp"
#include "support/temp_dir.hpp"

#include <benchmark/benchmark.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

namespace asio = boost::asio;
using asio::local::stream_protocol;
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

// Answers every line with {"id":<its id>,"result":"<payload>"}.
class AnswerServer {
 public:
  explicit AnswerServer(std::size_t payload_size) : payload_(payload_size, 'x'), acceptor_(io_) {
    path_ = dir_.path("d.sock");
    stream_protocol::endpoint endpoint(path_);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(256);
    asio::co_spawn(io_, accept_loop(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }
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
  asio::awaitable<void> serve(stream_protocol::socket socket) {
    std::string line;
    auto [ec, n] = co_await asio::async_read_until(socket, asio::dynamic_buffer(line), '\n', use_tuple);
    if (ec) co_return;
    std::string id = "x";
    if (auto start = line.find(R"("id":")"); start != std::string::npos) {
      start += 6;
      id = line.substr(start, line.find('"', start) - start);
    }
    std::string answer = R"({"id":")" + id + R"(","result":")" + payload_ + "\"}\n";
    co_await asio::async_write(socket, asio::buffer(answer), use_tuple);
  }

  std::string payload_;
  zelk::testing::TempDir dir_;
  std::string path_;
  asio::io_context io_;
  stream_protocol::acceptor acceptor_;
  std::thread thread_;
};

void BM_IpcRequest(benchmark::State& state) {
  AnswerServer server(static_cast<std::size_t>(state.range(0)));
  asio::io_context io;
  for (auto _ : state) {
    bool ok = false;
    asio::co_spawn(io, zelk::ipc::ipc_request(server.path(), "agent.list", std::nullopt),
                   [&](std::exception_ptr, zelk::Result<nlohmann::json> r) { ok = r.has_value(); });
    io.restart();
    io.run();
    if (!ok) state.SkipWithError("request failed");
  }
}

void BM_RawFloor(benchmark::State& state) {
  AnswerServer server(static_cast<std::size_t>(state.range(0)));
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  server.path().copy(addr.sun_path, sizeof addr.sun_path - 1);
  const std::string request = R"({"id":"req_0_0","method":"agent.list"})" "\n";
  char buffer[8192];
  for (auto _ : state) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size());
    for (bool line_done = false; ok && !line_done;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      line_done = std::memchr(buffer, '\n', static_cast<std::size_t>(n)) != nullptr;
    }
    ::close(fd);
    if (!ok) state.SkipWithError("raw exchange failed");
  }
}

BENCHMARK(BM_IpcRequest)->Arg(16)->Arg(64 * 1024)->UseRealTime();
BENCHMARK(BM_RawFloor)->Arg(16)->Arg(64 * 1024)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  ::signal(SIGPIPE, SIG_IGN);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
