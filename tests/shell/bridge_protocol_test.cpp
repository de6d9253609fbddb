/*
 * Covers the rules between the page and the native side, and the static application settings. A
 * message from the page must carry the run's token before parse_bridge_message yields a call, and
 * callback_script builds the script that answers it. The origin and navigation tests decide which
 * addresses stay in the window. The configuration tests then check the main window, the version
 * syntax and the icon's pixels.
 */
#include "config/app_config.hpp"
#include "config/bridge_protocol.hpp"
#include "config/navigation_policy.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace zelk::config {
namespace {

using nlohmann::json;

const std::string token = "0123456789abcdef0123456789abcdef";

// A braced list of pairs that start with a string becomes a JSON object, so callers can write the
// message as nested braces and get its text.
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

  // Leaving args out is allowed and reads as an empty object, so a command need not tell a missing
  // argument list from an empty one.
  auto no_args = parse_bridge_message(message({{"token", token}, {"cmd", "check_status"}, {"callback", 1}, {"error", 2}}), token);
  ASSERT_TRUE(no_args);
  EXPECT_EQ(no_args->args, json::object());
}

TEST(BridgeMessage, RefusesAnythingElse) {
  json good = {{"token", token}, {"cmd", "check_status"}, {"args", json::object()}, {"callback", 1}, {"error", 2}};
  // Both helpers change a copy of the good message, so each object below differs from an accepted
  // one in a single field and a refusal can be traced to that field.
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
  // Token comparison covers the whole string: one extra character at the end is refused like a
  // different token. Callback ids must be non-negative numbers, so -1 and the string "2" both
  // fail.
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
  // Quotes inside the value keep their JSON escape, so the payload cannot end its string early
  // within the script.
  EXPECT_EQ(callback_script(7, json{{"a", "x\"y"}}), R"(window.__ZELK_INTERNALS__.runCallback(7, {"a":"x\"y"});)");
  // Invalid UTF-8 in a value cannot break the script.
  EXPECT_EQ(callback_script(1, json("\xFF")), "window.__ZELK_INTERNALS__.runCallback(1, \"\xEF\xBF\xBD\");");
}

TEST(BridgeToken, IsFreshHexEachTime) {
  auto a = make_bridge_token(), b = make_bridge_token();
  // regex_match must cover the whole string, so this fixes the length at 32 as well as the
  // lower-case digits.
  EXPECT_TRUE(std::regex_match(a, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(a, b);
  std::string script = bridge_script(a);
  EXPECT_NE(script.find("var token = \"" + a + "\";"), std::string::npos);
  EXPECT_EQ(script.find("@TOKEN@"), std::string::npos);
}

TEST(Origin, OnlyOurSchemeOnLocalhost) {
  for (auto uri : {"zelk://localhost", "zelk://localhost/", "zelk://localhost/settings?x#y"})
    EXPECT_TRUE(is_own_origin(uri)) << uri;
  // A prefix comparison alone would accept localhost.evil; after the host only the end of the text
  // or a slash is accepted here, and a port makes it another origin.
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
  // The web schemes match in either letter case, as HTTP shows, and go outside the window. A
  // request for a new window never gets Allow here, even for the application's own address.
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

TEST(Configuration, OneMainWindowAsConfigured) {
  auto config = app_config();
  EXPECT_EQ(config.product_name, "ZELK");
  EXPECT_FALSE(config.dev_url);
  ASSERT_EQ(config.windows.size(), 1u);
  const auto& main = config.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "ZELK");
  EXPECT_EQ(main.size, (Size{1280, 800}));
  EXPECT_EQ(main.min_size, (Size{900, 600}));
  EXPECT_FALSE(main.max_size);
  EXPECT_EQ(main.title_bar_style, TitleBarStyle::Overlay);
  EXPECT_TRUE(main.hidden_title);
  auto package = package_info(config);
  ASSERT_TRUE(package);
  EXPECT_EQ(package->version, (SemVer{0, 2, 1, "", ""}));
  EXPECT_EQ(package->package_name, "zelk-desktop");
}

TEST(Configuration, VersionMustBeASemanticVersion) {
  // The part after the hyphen and the part after the plus are split off without their signs.
  // Either may be absent, but a sign with nothing behind it is refused, as is a leading zero such
  // as 01.
  EXPECT_EQ(parse_semver("1.20.3-rc.1+build.5"), (SemVer{1, 20, 3, "rc.1", "build.5"}));
  for (auto bad : {"", "0.2", "0.2.1.4", "01.2.1", "0.2.x", "0.2.1-", "0.2.1+", "0..1", "v0.2.1", "0.2.1-a..b"})
    EXPECT_FALSE(parse_semver(bad)) << bad;
  auto config = app_config();
  // An invalid version is reported by package_info as an error that quotes the text, while
  // building the configuration itself does not check it.
  config.version = "0.2";
  EXPECT_EQ(package_info(config).error(), "invalid semantic version: 0.2");
}

TEST(Configuration, IconIsAnOpaqueSquareWithTransparentCorners) {
  const auto& icon = default_window_icon();
  EXPECT_EQ(icon.size(), 4096u);
  // Four bytes per pixel with alpha last: 4096 bytes make 32 by 32 pixels, and alpha(31, 31) reads
  // (31 * 32 + 31) * 4 + 3 = 4095, the final byte.
  auto alpha = [&](int x, int y) { return icon[(y * icon_side + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  EXPECT_EQ(alpha(16, 16), 255);
  EXPECT_EQ(alpha(16, 0), 255);
}

}  // namespace
}  // namespace zelk::config
