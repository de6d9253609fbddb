#include "yeln/proxy_fixture.hpp"

#include <chrono>
#include <thread>

namespace zelk::yeln::testing {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

class YelnCommands : public ProxyFixture {};

TEST_F(YelnCommands, StartStatusStopAndTheirReplies) {
  EXPECT_EQ(status().value(), Json({{"running", false}}));
  EXPECT_EQ(stop().value().dump(), R"({"reason":"not running","stopped":false})");

  auto started = start({{"upstream", "http://localhost:3000/mcp"}, {"agentId", ""}, {"port", 0}});
  ASSERT_TRUE(started) << started.error();
  auto port = started->at("port").get<int>();
  EXPECT_GT(port, 0);
  EXPECT_EQ(started->dump(), R"({"address":"127.0.0.1:)" + std::to_string(port) + R"(","port":)" +
                                 std::to_string(port) + R"(,"running":true})");
  EXPECT_EQ(status().value(), *started);

  auto again = start({{"upstream", "http://127.0.0.1:1"}, {"agentId", "b"}, {"port", 0}});
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), "Yeln proxy is already running. Stop it first.");
  EXPECT_EQ(status().value(), *started);

  EXPECT_EQ(stop().value(), Json({{"stopped", true}}));
  EXPECT_EQ(stop().value(), Json({{"reason", "not running"}, {"stopped", false}}));
  EXPECT_EQ(status().value(), Json({{"running", false}}));
}

TEST_F(YelnCommands, StartsOnTheDefaultPortWhenNoneIsGiven) {
  for (bool null_port : {false, true}) {
    Json config{{"upstream", "http://127.0.0.1"}, {"agentId", "a"}};
    if (null_port) config["port"] = nullptr;
    auto started = start(config);
    if (!started && started.error().starts_with("Yeln bind failed on port 9340")) {
      GTEST_SKIP() << "port 9340 is taken on this machine";
    }
    ASSERT_TRUE(started) << started.error();
    EXPECT_EQ(started->dump(), R"({"address":"127.0.0.1:9340","port":9340,"running":true})");
    ASSERT_TRUE(stop());
    // The old listener closes shortly after the stop; wait for the port to come free.
    for (int i = 0; i < 100; ++i) {
      boost::system::error_code ec;
      asio::io_context io;
      asio::ip::tcp::socket probe(io);
      probe.connect({asio::ip::address_v4::loopback(), 9340}, ec);
      if (ec) break;
      std::this_thread::sleep_for(10ms);
    }
  }
}

TEST_F(YelnCommands, RefusesWhatItCannotStart) {
  asio::io_context io;
  asio::ip::tcp::acceptor taken(io, {asio::ip::address_v4::loopback(), 0});
  auto taken_port = taken.local_endpoint().port();

  struct Case {
    Json config;
    std::string error;
  };
  const Case cases[] = {
      {{{"upstream", "http://localhost@evil.example"}, {"agentId", "a"}, {"port", 0}},
       "Upstream 'http://localhost@evil.example' not in allowed targets. Yeln is scoped to "
       "MCP/desktop harnesses only."},
      {{{"upstream", "http://127.0.0.1"}, {"agentId", "a"}, {"port", taken_port}},
       "Yeln bind failed on port " + std::to_string(taken_port) + ": Address already in use"},
      {{{"agentId", "a"}}, "missing field `upstream`"},
      {{{"upstream", "http://127.0.0.1"}}, "missing field `agentId`"},
      {{{"upstream", 5}, {"agentId", "a"}}, "invalid type: integer `5`, expected a string"},
      {{{"upstream", "http://127.0.0.1"}, {"agentId", "a"}, {"port", 70000}},
       "invalid value: integer `70000`, expected u16"},
      {{{"upstream", "http://127.0.0.1"}, {"agentId", "a"}, {"port", -1}}, "invalid value: integer `-1`, expected u16"},
      {{{"upstream", "http://127.0.0.1"}, {"agentId", "a"}, {"port", "80"}},
       "invalid type: string \"80\", expected u16"},
      {Json(nullptr), "invalid type: null, expected struct YelnStartConfig"},
  };
  for (const auto& c : cases) {
    auto started = start(c.config);
    ASSERT_FALSE(started) << c.config.dump();
    EXPECT_EQ(started.error(), c.error);
    EXPECT_EQ(status().value(), Json({{"running", false}}));
  }
}

}  // namespace
}  // namespace zelk::yeln::testing
