/*
 * Follows a call from the page through parse_bridge_message, which checks the token and shape, to
 * route_call, which either dispatches the command or answers with a refusal. Further tests cover
 * the reply script, the token built into the bridge script, and the rules for which addresses may
 * load in the window. A bad message produces no call at all, whereas an argument nested too deeply
 * still produces one, because the page is waiting on its callback ids.
 */
#include "shell/logic/bridge_protocol.hpp"
#include "shell/logic/bridge_calls.hpp"
#include "shell/logic/navigation_policy.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

namespace zelk::shell::logic {
namespace {

using nlohmann::json;

const std::string token = "0123456789abcdef0123456789abcdef";

// Takes json by value so that nested braces at the call site convert to an object; a list of
// string-keyed pairs is read as members, not as an array.
std::string message(json fields) { return fields.dump(); }

TEST(BridgeMessage, ParsesACallCarryingTheToken) {
  // The extra options member is ignored, even as null, and does not make the message invalid.
  auto call = parse_bridge_message(message({{"token", token},
                                            {"cmd", "api_call"},
                                            {"args", {{"route", "roles"}}},
                                            {"callback", 3},
                                            {"error", 4},
                                            {"options", nullptr}}),
                                   token);
  ASSERT_TRUE(call) << call.error();
  EXPECT_EQ(call->cmd, "api_call");
  EXPECT_EQ(call->args, json({{"route", "roles"}}));
  EXPECT_EQ(call->callback, 3u);
  EXPECT_EQ(call->error, 4u);

  auto no_args =
      parse_bridge_message(message({{"token", token}, {"cmd", "check_status"}, {"callback", 1}, {"error", 2}}), token);
  ASSERT_TRUE(no_args);
  // Missing args become an empty object rather than null.
  EXPECT_EQ(no_args->args, json::object());
}

TEST(BridgeMessage, RefusesAnythingElse) {
  json good = {{"token", token}, {"cmd", "check_status"}, {"args", json::object()}, {"callback", 1}, {"error", 2}};
  // The helpers edit a copy, so good stays valid for the next row and each edited message has one
  // defect.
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
  // The first three texts fail before any field is looked at: one is no JSON, the others are JSON
  // but not objects. Args may be absent but, if present, must be an object.
  for (const auto& text : {
           std::string("not json"),
           std::string("[1]"),
           std::string("\"text\""),
           without("token"),
           with("token", "ffffffffffffffffffffffffffffffff"),
           with("token", token + "0"),
           with("token", 1),
           without("cmd"),
           with("cmd", ""),
           with("cmd", 5),
           without("callback"),
           with("callback", -1),
           with("error", "2"),
           with("args", json::array({1})),
           with("args", "x"),
       }) {
    EXPECT_FALSE(parse_bridge_message(text, token)) << text;
  }
}

// The onboarding configuration that once wrote a 1.8 GB session-meta.json: a 60 KB
// calibration nested 30,000 deep. The call is answered with the argument's refusal and the
// command never runs; one level less than the limit still reaches the command.
TEST(BridgeMessage, ArgumentNestedTooDeepIsRefusedAndAnswered) {
  // The text is joined by hand, because the brackets alone make the depth: the config object is
  // level 1 and each bracket adds one.
  auto onboard_message = [](std::size_t depth) {
    return R"({"token":")" + token + R"(","cmd":"onboard","args":{"config":{"calibration":)" + std::string(depth, '[') +
           std::string(depth, ']') + R"(},"other":1},"callback":7,"error":8,"options":null})";
  };
  auto call = parse_bridge_message(onboard_message(30000), token);
  ASSERT_TRUE(call) << call.error();
  EXPECT_EQ(call->callback, 7u);
  EXPECT_EQ(call->error, 8u);
  ASSERT_TRUE(call->refusal);
  // The offset counts from the start of the config value. Its brace and the calibration key fill
  // bytes 0 to 14, so the first bracket is at 15 and the 512th, which opens level 513, at 15 + 511
  // = 526.
  EXPECT_EQ(*call->refusal, "invalid args `config` for command `onboard`: nesting deeper than 512 levels at byte 526");
  // The refused argument is left out of args while its sibling stays.
  EXPECT_EQ(call->args, json({{"other", 1}}));

  EventHub events{[](std::string_view, std::uint64_t, const std::string&) {}};
  BuiltinHost host{.events = events,
                   .product_name = "ZELK",
                   .version = "0",
                   .identifier = "x",
                   .window_label = "main",
                   .window_query = {}};
  // Set only if the command is dispatched, which a refused call must not reach.
  bool dispatched = false;
  Dispatch dispatch = [&](std::string, json, CommandReply) { return dispatched = true; };
  std::optional<Result<json>> answer;
  // The call is moved away here, so checks on its fields have to come before. The answer is read
  // straight after, so the refusal must arrive before route_call returns.
  route_call(std::move(*call), Caller{"main", true}, host, dispatch, [&](Result<json> r) { answer = std::move(r); });
  EXPECT_FALSE(dispatched);
  ASSERT_TRUE(answer && !answer->has_value());
  EXPECT_THAT(answer->error(), ::testing::StartsWith("invalid args `config` for command `onboard`: nesting deeper"));

  // The limit counts from the argument: config and 511 levels inside it make 512.
  auto deepest = parse_bridge_message(onboard_message(511), token);
  ASSERT_TRUE(deepest) << deepest.error();
  EXPECT_FALSE(deepest->refusal);
  EXPECT_TRUE(parse_bridge_message(onboard_message(512), token)->refusal);
  // Without this run's token nothing is answered, however the arguments read.
  std::string foreign = onboard_message(30000);
  // The replacement has the same length of 32, so only the token's value differs from the message
  // answered above.
  foreign.replace(foreign.find(token), token.size(), std::string(32, 'f'));
  EXPECT_FALSE(parse_bridge_message(foreign, token));
}

TEST(BridgeMessage, ReplyScriptRunsTheCallbackWithJson) {
  // The callback id goes in as a bare number and the value as compact JSON, which is already a
  // valid script expression.
  EXPECT_EQ(callback_script(7, json{{"a", "x\"y"}}), R"(window.__ZELK_INTERNALS__.runCallback(7, {"a":"x\"y"});)");
  // Invalid UTF-8 in a value cannot break the script.
  EXPECT_EQ(callback_script(1, json("\xFF")), "window.__ZELK_INTERNALS__.runCallback(1, \"\xEF\xBF\xBD\");");
}

TEST(BridgeToken, IsFreshHexEachTime) {
  auto a = make_bridge_token(), b = make_bridge_token();
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(a, b);
  // The script holds a placeholder for the token; the checks want the quoted value in place and no
  // placeholder left over.
  std::string script = bridge_script(a);
  EXPECT_NE(script.find("var token = \"" + a + "\";"), std::string::npos);
  EXPECT_EQ(script.find("@TOKEN@"), std::string::npos);
}

TEST(Origin, OnlyOurSchemeOnLocalhost) {
  for (auto uri : {"zelk://localhost", "zelk://localhost/", "zelk://localhost/settings?x#y"})
    EXPECT_TRUE(is_own_origin(uri)) << uri;
  // The comparison is exact: upper-case ZELK, a single slash, a port or a longer host name each
  // make the address foreign.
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
  // Own addresses load, http and https go to the outside, and other schemes are refused. The kind
  // matters too: the same own address that may load in the window is refused as a new one.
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
}  // namespace zelk::shell::logic
