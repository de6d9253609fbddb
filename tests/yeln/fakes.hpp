/*
 * Runs each fake peer as an acceptor on its own ServiceThread, with serve_each handing every
 * accepted socket to the fake's serve() coroutine. The test thread and the service threads share
 * the programmed answer and the recorded calls, both guarded by a mutex. An answer has to be set
 * before the request it is meant for arrives. The callback runs on a service thread with that
 * mutex held, so it must not call back into the same fake, for example through calls(). A call is
 * recorded before its reply is written, so a client that has its reply will find the call in the
 * record.
 */
#pragma once
// Stand-ins for the proxy's two peers, each on its own thread: a daemon on a Unix socket
// that answers every request line with a programmable result, and an HTTP upstream on
// loopback that records what reaches it. Used by the proxy tests and the benchmark.
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "yeln/serving.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace zelk::yeln::testing {

// One io_context on its own threads, stopped and joined on destruction.
class ServiceThread {
 public:
  // The work guard keeps run() from returning while nothing is queued. It is needed because the
  // threads start here, before the owner has spawned its first coroutine.
  explicit ServiceThread(int threads = 1) : work_(boost::asio::make_work_guard(io_)) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { io_.run(); });
  }
  ~ServiceThread() { stop(); }
  // Pending work is abandoned, not finished. The joinable() check allows a second call, which
  // happens whenever a fake stops the service in its destructor and ~ServiceThread() then does so
  // again. It must not be called from one of these threads, which would be joining itself.
  void stop() {
    io_.stop();
    for (auto& t : threads_) {
      if (t.joinable()) t.join();
    }
  }
  boost::asio::io_context& io() { return io_; }

 private:
  // Declared first because the work guard and the threads both use it, and so destroyed last.
  boost::asio::io_context io_;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
  std::vector<std::thread> threads_;
};

// Accepts until the acceptor fails or closes, serving each connection in a task of its own.
// Out of descriptors (a peer in the same process as a proxy run out of them on purpose), it
// waits as the proxy does and accepts again, instead of leaving later callers unanswered.
template <class Acceptor, class Serve>
boost::asio::awaitable<void> serve_each(Acceptor& acceptor, Serve serve) {
  // The acceptor is held by reference and must outlive this coroutine, while `serve` is kept by
  // value in the coroutine's own frame.
  boost::asio::steady_timer pause_timer(acceptor.get_executor());
  std::chrono::milliseconds pause(0);
  for (;;) {
    auto [ec, socket] = co_await acceptor.async_accept(boost::asio::as_tuple(boost::asio::use_awaitable));
    if (ec) {
      // The previous pause goes in and the next one comes out. Zero means the error is not one to
      // wait out, and the loop ends.
      pause = accept_pause(ec, pause);
      if (pause.count() == 0 || !acceptor.is_open()) co_return;
      pause_timer.expires_after(pause);
      auto [wait_ec] = co_await pause_timer.async_wait(boost::asio::as_tuple(boost::asio::use_awaitable));
      if (wait_ec) co_return;
      continue;
    }
    // A successful accept clears the pause, so a later failure does not start from an old, longer
    // one.
    pause = std::chrono::milliseconds(0);
    // Detached, so a slow connection does not hold up the next accept.
    boost::asio::co_spawn(acceptor.get_executor(), serve(std::move(socket)), boost::asio::detached);
  }
}

struct DaemonCall {
  std::string method;
  nlohmann::json params;
};

class FakeDaemon {
 public:
  // The outcome of one request: a result, or an error message the daemon sends back.
  struct Outcome {
    nlohmann::json result;
    std::optional<std::string> error;
  };
  using Answer = std::function<Outcome(const DaemonCall&)>;

  explicit FakeDaemon(const std::filesystem::path& session_dir, bool record = true, int threads = 1)
      : record_(record), service_(threads), acceptor_(service_.io()) {
    // Binding creates the socket file but not its directory, and it fails if the path already
    // exists, so a leftover file is removed first.
    std::filesystem::create_directories(session_dir / ".zelk");
    path_ = (session_dir / ".zelk" / "zelk.sock").string();
    std::filesystem::remove(path_);
    boost::asio::local::stream_protocol::endpoint endpoint(path_);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(1024);
    boost::asio::co_spawn(service_.io(),
                          serve_each(acceptor_, [this](auto socket) { return serve(std::move(socket)); }),
                          boost::asio::detached);
  }
  // The explicit stop is needed because the mutex, the answer and the calls are declared after
  // `service_` and so die before it; a running serve() could still be using them. Closing a Unix
  // socket leaves its file behind, hence the removal.
  ~FakeDaemon() {
    service_.stop();
    std::filesystem::remove(path_);
  }

  void answer_with(Answer answer) {
    std::lock_guard lk(m_);
    answer_ = std::move(answer);
  }
  // Returns a copy, so the caller can go through it while further requests are being recorded.
  std::vector<DaemonCall> calls() const {
    std::lock_guard lk(m_);
    return calls_;
  }

 private:
  // Answers one line per connection and then closes it, as the socket ends with the coroutine. A
  // read error or a line that is not JSON closes it without a reply.
  boost::asio::awaitable<void> serve(boost::asio::local::stream_protocol::socket socket) {
    std::string line;
    auto [ec, n] = co_await boost::asio::async_read_until(socket, boost::asio::dynamic_buffer(line), '\n',
                                                          boost::asio::as_tuple(boost::asio::use_awaitable));
    if (ec) co_return;
    // `n` counts up to and including the newline, while `line` may already hold bytes beyond it.
    // The final false makes bad JSON come back as a discarded value instead of an exception.
    auto request = nlohmann::json::parse(line.substr(0, n), nullptr, false);
    if (request.is_discarded()) co_return;
    DaemonCall call{request.value("method", ""), request.value("params", nlohmann::json())};
    Outcome outcome;
    {
      std::lock_guard lk(m_);
      if (record_) calls_.push_back(call);
      // With no answer set, the outcome stays at its default and the reply carries a null result.
      if (answer_) outcome = answer_(call);
    }
    std::string out = reply_line(request["id"], outcome);
    co_await boost::asio::async_write(socket, boost::asio::buffer(out),
                                      boost::asio::as_tuple(boost::asio::use_awaitable));
  }

  // Built outside the coroutine (see lib/coro.hpp).
  static std::string reply_line(const nlohmann::json& id, const Outcome& outcome) {
    // For id 1 and the error "no" this gives {"error":{"code":"E","message":"no"},"id":1}. dump()
    // without an indent writes no raw newline, so the one added after it reliably ends the reply.
    nlohmann::json reply{{"id", id}};
    if (outcome.error) {
      reply["error"] = {{"code", "E"}, {"message", *outcome.error}};
    } else {
      reply["result"] = outcome.result;
    }
    return reply.dump() + "\n";
  }

  bool record_;
  ServiceThread service_;
  boost::asio::local::stream_protocol::acceptor acceptor_;
  std::string path_;
  mutable std::mutex m_;
  Answer answer_;
  std::vector<DaemonCall> calls_;
};

// What reached the upstream: every header in order, with its name as sent.
struct UpstreamCall {
  std::string method;
  std::string target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // Compares names without regard to case and keeps the order of arrival, so repeated headers are
  // all returned. An absent header gives an empty list.
  std::vector<std::string> values(std::string_view name) const {
    std::vector<std::string> out;
    for (const auto& [n, v] : headers) {
      if (boost::beast::iequals(n, name)) out.push_back(v);
    }
    return out;
  }
};

// Unlike FakeDaemon, it keeps serving a connection for as long as the client asks for keep-alive.
class FakeUpstream {
 public:
  using Respond = std::function<boost::beast::http::response<boost::beast::http::string_body>(const UpstreamCall&)>;

  explicit FakeUpstream(bool record = true, int threads = 1)
      : record_(record), service_(threads), acceptor_(service_.io()) {
    boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::address_v4::loopback(), 0);
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(boost::asio::ip::tcp::acceptor::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen(1024);
    port_ = acceptor_.local_endpoint().port();
    boost::asio::co_spawn(service_.io(),
                          serve_each(acceptor_, [this](auto socket) { return serve(std::move(socket)); }),
                          boost::asio::detached);
  }
  ~FakeUpstream() { service_.stop(); }

  unsigned short port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void respond_with(Respond respond) {
    std::lock_guard lk(m_);
    respond_ = std::move(respond);
  }
  std::vector<UpstreamCall> calls() const {
    std::lock_guard lk(m_);
    return calls_;
  }

 private:
  boost::asio::awaitable<void> serve(boost::asio::ip::tcp::socket socket) {
    // Lives outside the loop because a read can take in the start of the next request, and those
    // bytes are needed in the next round.
    boost::beast::flat_buffer buffer;
    for (;;) {
      // A parser handles a single message, so each round needs a new one. Lifting the body limit
      // stops the library's default from refusing large requests.
      boost::beast::http::request_parser<boost::beast::http::string_body> parser;
      parser.body_limit(boost::none);
      auto [ec, n] = co_await boost::beast::http::async_read(socket, buffer, parser,
                                                             boost::asio::as_tuple(boost::asio::use_awaitable));
      if (ec) co_return;
      boost::beast::http::request<boost::beast::http::string_body> req = parser.release();
      UpstreamCall call{std::string(req.method_string()), std::string(req.target()), {}, req.body()};
      for (const auto& f : req) call.headers.emplace_back(f.name_string(), f.value());
      boost::beast::http::response<boost::beast::http::string_body> res{boost::beast::http::status::ok, 11};
      {
        std::lock_guard lk(m_);
        if (record_) calls_.push_back(call);
        if (respond_) {
          // Apart from keep-alive, the response goes out as the callback built it, so the callback
          // has to set its own framing, for example with prepare_payload().
          res = respond_(call);
        } else {
          res.set(boost::beast::http::field::content_type, "application/json");
          res.body() = R"({"ok":true})";
          res.prepare_payload();
        }
      }
      res.keep_alive(req.keep_alive());
      auto [wec, wn] =
          co_await boost::beast::http::async_write(socket, res, boost::asio::as_tuple(boost::asio::use_awaitable));
      if (wec || !res.keep_alive()) co_return;
    }
  }

  bool record_;
  ServiceThread service_;
  boost::asio::ip::tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  mutable std::mutex m_;
  Respond respond_;
  std::vector<UpstreamCall> calls_;
};

}  // namespace zelk::yeln::testing
