#include "shell/policy/bridge_protocol.hpp"
#include "shell/policy/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace zelk::shell::policy {
namespace {

using nlohmann::json;

const std::string token = "0123456789abcdef0123456789abcdef";

std::string message(json fields) { return fields.dump(); }

TEST(BridgeMessage, ParsesACallCarryingTheToken) {
  auto call = parse_bridge_message(
      message({{"token", token}, {"cmd", "api_call"}, {"args", {{"route", "roles"}}}, {"callback", 3}, {"error", 4},
               {"options", nullptr}}),
      token);
  ASSERT_TRUE(call) << call.error();
  EXPECT_EQ(call->cmd, "api_call");
  EXPECT_EQ(call->args, json({{"route", "roles"}}));
  EXPECT_EQ(call->callback, 3u);
  EXPECT_EQ(call->error, 4u);

  auto no_args = parse_bridge_message(message({{"token", token}, {"cmd", "check_status"}, {"callback", 1}, {"error", 2}}), token);
  ASSERT_TRUE(no_args);
  EXPECT_EQ(no_args->args, json::object());
}

TEST(BridgeMessage, RefusesAnythingElse) {
  json good = {{"token", token}, {"cmd", "check_status"}, {"args", json::object()}, {"callback", 1}, {"error", 2}};
  auto without = [&](const char* key) {
    json m = good;
    m.erase(key);
    return m.dump();
  };
  auto with = [&](const char* key, json value) {
    json m = good;
    m[key] = std::move(value);
    return m.dump();
  };
  for (const auto& text : {
           std::string("not json"), std::string("[1]"), std::string("\"text\""),
           without("token"), with("token", "ffffffffffffffffffffffffffffffff"), with("token", token + "0"),
           with("token", 1), without("cmd"), with("cmd", ""), with("cmd", 5), without("callback"),
           with("callback", -1), with("error", "2"), with("args", json::array({1})), with("args", "x"),
       }) {
    EXPECT_FALSE(parse_bridge_message(text, token)) << text;
  }
}

TEST(BridgeMessage, ReplyScriptRunsTheCallbackWithJson) {
  EXPECT_EQ(callback_script(7, json{{"a", "x\"y"}}), R"(window.__ZELK_INTERNALS__.runCallback(7, {"a":"x\"y"});)");
  // Invalid UTF-8 in a value cannot break the script.
  EXPECT_EQ(callback_script(1, json("\xFF")), "window.__ZELK_INTERNALS__.runCallback(1, \"\xEF\xBF\xBD\");");
}

TEST(BridgeToken, IsFreshHexEachTime) {
  auto a = make_bridge_token(), b = make_bridge_token();
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(a, b);
  std::string script = bridge_script(a);
  EXPECT_NE(script.find("var token = \"" + a + "\";"), std::string::npos);
  EXPECT_EQ(script.find("@TOKEN@"), std::string::npos);
}

TEST(Origin, OnlyOurSchemeOnLocalhost) {
  for (auto uri : {"zelk://localhost", "zelk://localhost/", "zelk://localhost/settings?x#y"})
    EXPECT_TRUE(is_own_origin(uri)) << uri;
  for (auto uri : {"zelk://localhost.evil/", "zelk://other/", "http://localhost/", "zelk:/localhost/",
                   "ZELK://localhost/", "zelk://localhost:80/", "about:blank", ""})
    EXPECT_FALSE(is_own_origin(uri)) << uri;
}

TEST(Navigation, TopFrameStaysOnOurOrigin) {
  using enum NavigationVerdict;
  struct Case {
    const char* uri;
    NavigationKind kind;
    NavigationVerdict verdict;
  };
  for (const auto& c : {
           Case{"zelk://localhost/settings", NavigationKind::Navigation, Allow},
           Case{"https://example.com/", NavigationKind::Navigation, OpenExternally},
           Case{"HTTP://example.com/", NavigationKind::Navigation, OpenExternally},
           Case{"file:///tmp/dropped.txt", NavigationKind::Navigation, Refuse},  // a dropped file
           Case{"about:blank", NavigationKind::Navigation, Refuse},
           Case{"javascript:alert(1)", NavigationKind::Navigation, Refuse},
           Case{"https://example.com/", NavigationKind::NewWindow, OpenExternally},
           Case{"zelk://localhost/", NavigationKind::NewWindow, Refuse},
       }) {
    EXPECT_EQ(navigation_verdict(c.uri, c.kind), c.verdict) << c.uri;
  }
}

}  // namespace
}  // namespace zelk::shell::policy
