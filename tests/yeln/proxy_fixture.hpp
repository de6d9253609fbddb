#pragma once
// A proxy started through its page command in a temporary session directory, with a fake
// daemon on that directory's socket, a fake upstream on loopback, and a harness that
// talks to the proxy over plain blocking sockets.
#include "commands/yeln_commands.hpp"
#include "state/app.hpp"
#include "support/recording_event_sink.hpp"
#include "support/temp_dir.hpp"
#include "yeln/fakes.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace zelk::yeln::testing {

using Json = nlohmann::json;
using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

// A harness connection to the proxy; reads give up after a few seconds.
class Harness {
 public:
  explicit Harness(unsigned short port) : socket_(io_) {
    socket_.connect({boost::asio::ip::address_v4::loopback(), port});
    timeval limit{5, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  }
  HttpResponse send(HttpRequest req) {
    if (req.find(boost::beast::http::field::host) == req.end()) req.set(boost::beast::http::field::host, "127.0.0.1");
    req.prepare_payload();
    boost::beast::http::write(socket_, req);
    return read();
  }
  HttpResponse read() {
    HttpResponse res;
    boost::beast::http::read(socket_, buffer_, res);
    return res;
  }
  void write_raw(std::string_view bytes) { boost::asio::write(socket_, boost::asio::buffer(bytes)); }
  // The next raw bytes up to the end of a head, read one by one (nothing buffered).
  std::string read_head() {
    std::string head;
    char c;
    while (!head.ends_with("\r\n\r\n") && boost::asio::read(socket_, boost::asio::buffer(&c, 1)) == 1) head += c;
    return head;
  }
  boost::asio::ip::tcp::socket& socket() { return socket_; }

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
  boost::beast::flat_buffer buffer_;
};

inline HttpRequest post(std::string target, std::string body) {
  HttpRequest req{boost::beast::http::verb::post, target, 11};
  req.set(boost::beast::http::field::content_type, "application/json");
  req.body() = std::move(body);
  return req;
}

class ProxyFixture : public ::testing::Test {
 protected:
  template <class Awaitable>
  Result<Json> run(Awaitable command) {
    return boost::asio::co_spawn(pool_, std::move(command), boost::asio::use_future).get();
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

  zelk::testing::TempDir dir_;
  FakeDaemon daemon_{dir_.root()};
  FakeUpstream upstream_;
  boost::asio::thread_pool pool_{4};
  zelk::testing::RecordingEventSink sink_;
  AppState state_{dir_.root()};
  App app_{pool_.get_executor(), state_, sink_};
};

}  // namespace zelk::yeln::testing
