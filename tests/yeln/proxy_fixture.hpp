#pragma once
// A proxy started through its page command in a temporary session directory, with a fake
// daemon on that directory's socket, a fake upstream on loopback, and a harness that
// talks to the proxy over plain blocking sockets.
#include "commands/yeln_commands.hpp"
#include "app/app.hpp"
#include "yeln/fakes.hpp"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zelk::yeln::testing {

using Json = nlohmann::json;
using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "yeln-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

class NullSink : public EventSink {
 public:
  void emit(std::string_view, nlohmann::json) override {}
};

// A harness connection to the proxy; reads give up after a few seconds.
class Harness {
 public:
  explicit Harness(unsigned short port) : socket_(io_) {
    socket_.connect({asio::ip::address_v4::loopback(), port});
    timeval limit{5, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  HttpResponse send(HttpRequest req) {
    if (req.find(http::field::host) == req.end()) req.set(http::field::host, "127.0.0.1");
    req.prepare_payload();
    http::write(socket_, req);
    return read();
  }
  HttpResponse read() {
    HttpResponse res;
    http::read(socket_, buffer_, res);
    return res;
  }
  void write_raw(std::string_view bytes) { asio::write(socket_, asio::buffer(bytes)); }
  // The next raw bytes up to the end of a head, read one by one (nothing buffered).
  std::string read_head() {
    std::string head;
    char c;
    while (!head.ends_with("\r\n\r\n") && asio::read(socket_, asio::buffer(&c, 1)) == 1) head += c;
    return head;
  }
  asio::ip::tcp::socket& socket() { return socket_; }

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_;
  beast::flat_buffer buffer_;
};

inline HttpRequest post(std::string target, std::string body) {
  HttpRequest req{http::verb::post, target, 11};
  req.set(http::field::content_type, "application/json");
  req.body() = std::move(body);
  return req;
}

class ProxyFixture : public ::testing::Test {
 protected:
  template <class Awaitable>
  Result<Json> run(Awaitable command) {
    return asio::co_spawn(pool_, std::move(command), asio::use_future).get();
  }
  Result<Json> start(Json config) { return run(commands::yeln_start(app_, std::move(config))); }
  Result<Json> stop() { return run(commands::yeln_stop(app_)); }
  Result<Json> status() { return run(commands::yeln_status(app_)); }

  // Starts on a system-chosen port for the fake upstream (with `prefix` as path).
  unsigned short start_for_upstream(const std::string& prefix = "/mcp") {
    auto started = start({{"upstream", upstream_.url() + prefix}, {"agentId", "agent_7"}, {"port", 0}});
    EXPECT_TRUE(started) << started.error();
    return started ? started->at("port").get<unsigned short>() : 0;
  }

  void TearDown() override { (void)stop(); }

  TempDir dir_;
  FakeDaemon daemon_{dir_.path};
  FakeUpstream upstream_;
  asio::thread_pool pool_{4};
  NullSink sink_;
  AppState state_{dir_.path.string()};
  App app_{pool_.get_executor(), state_, sink_};
};

}  // namespace zelk::yeln::testing
