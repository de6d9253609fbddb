#pragma once
// What the command and poller tests share: an application on a small worker pool with a
// recording event sink, a way to run one coroutine to its end, and an in-process daemon on
// a Unix socket that answers from a handler and records each request.
#include "app/command_table.hpp"
#include "lib/result.hpp"
#include "lib/single_thread.hpp"
#include "state/app.hpp"
#include "support/recording_event_sink.hpp"
#include "support/temp_dir.hpp"

#include <boost/asio/buffers_iterator.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>
#include <boost/asio/write.hpp>
#include <nlohmann/json.hpp>

#include <pthread.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelk::testing {

using Json = nlohmann::json;

struct TestApp {
  explicit TestApp(std::string session_dir, std::size_t threads = 2) : state(std::move(session_dir)), pool(threads) {}
  ~TestApp() {
    pool.stop();
    pool.join();
    poll_thread.stop();
  }

  template <class T>
  T run(boost::asio::awaitable<T> task, std::chrono::seconds limit = std::chrono::seconds(60)) {
    auto future = boost::asio::co_spawn(pool, std::move(task), boost::asio::use_future);
    if (future.wait_for(limit) != std::future_status::ready) throw std::runtime_error("task did not finish");
    return future.get();
  }

  // Runs a page command through the table and waits for its answer.
  Result<Json> invoke(std::string_view name, Json args, std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::promise<Result<Json>> answer;
    auto future = answer.get_future();
    if (!dispatch_command(app, name, std::move(args), [&answer](Result<Json> r) { answer.set_value(std::move(r)); }))
      return fail("<not handled>");
    if (future.wait_for(limit) != std::future_status::ready) return fail("<no answer>");
    return future.get();
  }

  AppState state;
  RecordingEventSink sink;
  boost::asio::thread_pool pool;
  SingleThread poll_thread;  // as the application runs its poller
  App app{pool.get_executor(), state, sink, poll_thread.executor()};
};

// Serves the daemon protocol at `socket_path` from its own thread until destroyed.
class InProcessDaemon {
 public:
  using Handler = std::function<Result<Json>(const std::string& method, const Json& params)>;

  InProcessDaemon(const std::string& socket_path, Handler handler) : handler_(std::move(handler)), acceptor_(io_) {
    std::filesystem::create_directories(std::filesystem::path(socket_path).parent_path());
    std::filesystem::remove(socket_path);
    boost::asio::local::stream_protocol::endpoint endpoint(socket_path);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(256);
    boost::asio::co_spawn(io_, accept_loop(), boost::asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }
  ~InProcessDaemon() {
    io_.stop();
    thread_.join();
  }

  // Every request line received so far, parsed.
  std::vector<Json> requests() {
    std::lock_guard lk(m_);
    return requests_;
  }
  std::vector<std::string> raw_lines() {
    std::lock_guard lk(m_);
    return raw_;
  }
  // CPU time the daemon's own thread has used, so a benchmark can leave it out.
  std::chrono::nanoseconds cpu_time() {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &ts) != 0) return {};
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
  }

 private:
  boost::asio::awaitable<void> accept_loop() {
    for (;;) {
      auto socket = co_await acceptor_.async_accept(boost::asio::use_awaitable);
      boost::asio::co_spawn(io_, serve(std::move(socket)), boost::asio::detached);
    }
  }

  boost::asio::awaitable<void> serve(boost::asio::local::stream_protocol::socket socket) {
    boost::asio::streambuf buffer;
    std::size_t n = co_await boost::asio::async_read_until(socket, buffer, '\n', boost::asio::use_awaitable);
    std::string line(boost::asio::buffers_begin(buffer.data()), boost::asio::buffers_begin(buffer.data()) + n);
    Json request = Json::parse(line);
    {
      std::lock_guard lk(m_);
      requests_.push_back(request);
      raw_.push_back(line);
    }
    Json params = request.contains("params") ? request["params"] : Json();
    auto result = handler_(request["method"].get<std::string>(), params);
    std::string out = answer_line(request["id"], result);
    co_await boost::asio::async_write(socket, boost::asio::buffer(out), boost::asio::use_awaitable);
  }

  // Built outside the coroutine (see lib/coro.hpp).
  static std::string answer_line(const Json& id, const Result<Json>& result) {
    Json answer = {{"id", id}};
    if (result) {
      answer["result"] = *result;
    } else {
      answer["error"] = {{"code", "E_TEST"}, {"message", result.error()}};
    }
    return answer.dump() + "\n";
  }

  Handler handler_;
  boost::asio::io_context io_;
  boost::asio::local::stream_protocol::acceptor acceptor_;
  std::thread thread_;
  std::mutex m_;
  std::vector<Json> requests_;
  std::vector<std::string> raw_;
};

}  // namespace zelk::testing
