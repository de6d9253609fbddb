#include "support/scripted_server.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>

namespace zelk::testing {

namespace asio = boost::asio;
using asio::local::stream_protocol;
constexpr auto use_tuple = asio::as_tuple(asio::use_awaitable);

struct ScriptedServer::Impl {
  Impl(std::string socket_path, Script s) : path(std::move(socket_path)), script(std::move(s)), acceptor(io) {
    std::filesystem::remove(path);
    stream_protocol::endpoint endpoint(path);
    acceptor.open(endpoint.protocol());
    acceptor.bind(endpoint);
    acceptor.listen(128);
    asio::co_spawn(io, accept_loop(), asio::detached);
    thread = std::thread([this] { io.run(); });
  }

  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto [ec, socket] = co_await acceptor.async_accept(use_tuple);
      if (ec) co_return;
      asio::co_spawn(io, serve(std::move(socket)), asio::detached);
    }
  }

  asio::awaitable<void> serve(stream_protocol::socket socket) {
    std::string buffer;
    auto [ec, n] = co_await asio::async_read_until(socket, asio::dynamic_buffer(buffer), '\n', use_tuple);
    std::string line = ec ? buffer : buffer.substr(0, n);
    const auto received_at = std::chrono::steady_clock::now();
    std::size_t at;
    {
      std::lock_guard lock(mutex);
      received.push_back(line);
      at = received.size() - 1;
    }
    ServerAction action = script(line);
    boost::system::error_code ignored;
    if (action.delay.count() > 0) {
      asio::steady_timer timer(io, action.delay);
      co_await timer.async_wait(use_tuple);
    }
    {
      std::lock_guard lock(mutex);
      done.push_back({at, Exchange{line, received_at, std::chrono::steady_clock::now()}});
    }
    if (action.kind == ServerAction::Kind::answer) {
      co_await asio::async_write(socket, asio::buffer(action.bytes), use_tuple);
    } else if (action.kind == ServerAction::Kind::never) {
      char sink[256];
      for (;;) {
        auto [read_ec, got] = co_await socket.async_read_some(asio::buffer(sink), use_tuple);
        if (read_ec) break;
      }
    }
    socket.shutdown(stream_protocol::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  std::string path;
  Script script;
  asio::io_context io;
  stream_protocol::acceptor acceptor;
  std::thread thread;
  mutable std::mutex mutex;
  std::vector<std::string> received;
  std::vector<std::pair<std::size_t, Exchange>> done;  // with the place of its request
};

ScriptedServer::ScriptedServer(std::string socket_path, Script script)
    : impl_(std::make_unique<Impl>(std::move(socket_path), std::move(script))) {}

ScriptedServer::~ScriptedServer() {
  impl_->io.stop();
  impl_->thread.join();
  std::error_code ec;
  std::filesystem::remove(impl_->path, ec);
}

const std::string& ScriptedServer::path() const { return impl_->path; }

std::vector<std::string> ScriptedServer::requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

std::vector<Exchange> ScriptedServer::exchanges() const {
  std::lock_guard lock(impl_->mutex);
  auto done = impl_->done;
  std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Exchange> exchanges;
  for (auto& [at, exchange] : done) exchanges.push_back(std::move(exchange));
  return exchanges;
}

std::size_t most_at_once(const std::vector<Exchange>& exchanges) {
  std::size_t most = 0;
  for (const auto& one : exchanges) {
    std::size_t at_once = 0;
    for (const auto& other : exchanges)
      at_once += &other == &one || (other.received <= one.received && one.received < other.answered);
    most = std::max(most, at_once);
  }
  return most;
}

std::string request_id(const std::string& request_line) {
  auto request = nlohmann::json::parse(request_line, nullptr, false);
  if (!request.is_object() || !request.contains("id") || !request["id"].is_string()) return {};
  return request["id"].get<std::string>();
}

std::string answer_with(const std::string& request_line, nlohmann::json members) {
  members["id"] = request_id(request_line);
  return members.dump() + "\n";
}

}  // namespace zelk::testing
