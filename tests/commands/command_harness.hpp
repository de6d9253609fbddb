#pragma once
// What the command and poller tests share: an application on a small worker pool with a
// recording event sink, a way to run one coroutine to its end, scratch folders, and an
// in-process daemon on a Unix socket that answers from a handler and records each request.
#include "app/app.hpp"
#include "app/command_table.hpp"
#include "lib/result.hpp"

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
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zelk::testing {

namespace asio = boost::asio;
using Json = nlohmann::json;

class RecordingSink final : public EventSink {
 public:
  void emit(std::string_view event, Json payload) override {
    std::lock_guard lk(m_);
    events_.emplace_back(std::string(event), std::move(payload));
    cv_.notify_all();
  }
  // Waits until `count` events have arrived; returns them all.
  std::vector<std::pair<std::string, Json>> wait_for(std::size_t count, std::chrono::milliseconds limit) {
    std::unique_lock lk(m_);
    cv_.wait_for(lk, limit, [&] { return events_.size() >= count; });
    return events_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::pair<std::string, Json>> events_;
};

// A fresh folder below the system's temporary folder, removed with the object. Kept short:
// a daemon socket path must stay under 104 bytes.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("zc-" + std::to_string(rd() % 1000000000u));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

inline void write_file(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

struct TestApp {
  explicit TestApp(std::string session_dir) : state(std::move(session_dir)) {}
  ~TestApp() {
    pool.stop();
    pool.join();
  }

  template <class T>
  T run(asio::awaitable<T> task, std::chrono::seconds limit = std::chrono::seconds(60)) {
    auto future = asio::co_spawn(pool, std::move(task), asio::use_future);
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
  RecordingSink sink;
  asio::thread_pool pool{2};
  App app{pool.get_executor(), state, sink};
};

// Serves the daemon protocol at `socket_path` from its own thread until destroyed.
class InProcessDaemon {
 public:
  using Handler = std::function<Result<Json>(const std::string& method, const Json& params)>;

  InProcessDaemon(const std::string& socket_path, Handler handler)
      : handler_(std::move(handler)), acceptor_(io_) {
    std::filesystem::create_directories(std::filesystem::path(socket_path).parent_path());
    std::filesystem::remove(socket_path);
    asio::local::stream_protocol::endpoint endpoint(socket_path);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(256);
    asio::co_spawn(io_, accept_loop(), asio::detached);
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
  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto socket = co_await acceptor_.async_accept(asio::use_awaitable);
      asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
    }
  }

  asio::awaitable<void> serve(asio::local::stream_protocol::socket socket) {
    asio::streambuf buffer;
    std::size_t n = co_await asio::async_read_until(socket, buffer, '\n', asio::use_awaitable);
    std::string line(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + n);
    Json request = Json::parse(line);
    {
      std::lock_guard lk(m_);
      requests_.push_back(request);
      raw_.push_back(line);
    }
    Json params = request.contains("params") ? request["params"] : Json();
    auto result = handler_(request["method"].get<std::string>(), params);
    std::string out = answer_line(request["id"], result);
    co_await asio::async_write(socket, asio::buffer(out), asio::use_awaitable);
  }

  // Built outside the coroutine: g++ 12 mishandles braced JSON initialisers in them.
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
  asio::io_context io_;
  asio::local::stream_protocol::acceptor acceptor_;
  std::thread thread_;
  std::mutex m_;
  std::vector<Json> requests_;
  std::vector<std::string> raw_;
};

}  // namespace zelk::testing
