#include "shell/logic/permissions.hpp"
#include "shell/logic/bridge_calls.hpp"

#include "shell/logic/script_parts.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zelk::shell::logic {
namespace {

using nlohmann::json;

TEST(PermissionTable, HoldsTheDefaultSetsOfTheNineCorePlugins) {
  std::map<std::string, std::size_t> counts;
  for (const auto& set : default_permission_sets()) counts[std::string(set.plugin)] = set.commands.size();
  EXPECT_EQ(counts, (std::map<std::string, std::size_t>{{"app", 7},
                                                        {"event", 4},
                                                        {"image", 5},
                                                        {"menu", 22},
                                                        {"path", 8},
                                                        {"resources", 1},
                                                        {"tray", 11},
                                                        {"webview", 4},
                                                        {"window", 26}}));
  EXPECT_EQ(allowed_commands().size(), 88u);
  std::set<std::string> names;
  for (const auto& entry : allowed_commands()) {
    names.insert(entry.invoke_name);
    EXPECT_EQ(entry.window_pattern, "main");
    EXPECT_TRUE(entry.local_only);
  }
  EXPECT_EQ(names.size(), 88u) << "an invoke name is listed twice";
  EXPECT_TRUE(names.contains("plugin:event|listen"));
  EXPECT_TRUE(names.contains("plugin:window|inner_size"));
}

TEST(PermissionCheck, AllowsOnlyListedCommandsForTheMainWindowOnItsOwnOrigin) {
  const Caller main{"main", true};
  struct Case {
    const char* command;
    Caller caller;
    bool allowed;
  };
  for (const auto& c : {
           Case{"plugin:event|listen", main, true}, Case{"plugin:event|unlisten", main, true},
           Case{"plugin:window|inner_size", main, true},
           Case{"plugin:window|set_size", main, false},  // changes the window
           Case{"plugin:window|close", main, false}, Case{"plugin:app|hide", main, false},
           Case{"plugin:event|listen", {"other", true}, false},  // another window
           Case{"plugin:event|listen", {"main", false}, false},  // a remote page
           Case{"plugin:Event|listen", main, false},             // names are exact
       }) {
    auto result = check_builtin_permission(c.command, c.caller);
    EXPECT_EQ(result.has_value(), c.allowed) << c.command << " from " << c.caller.window_label;
    if (!c.allowed) {
      EXPECT_EQ(result.error(), std::string("Command ") + c.command + " not allowed by ACL");
    }
  }
}

TEST(WindowPattern, MatchesLabelsWithWildcards) {
  EXPECT_TRUE(window_pattern_matches("main", "main"));
  EXPECT_FALSE(window_pattern_matches("main", "main2"));
  EXPECT_FALSE(window_pattern_matches("main", ""));
  EXPECT_TRUE(window_pattern_matches("*", "anything"));
  EXPECT_TRUE(window_pattern_matches("m*n", "main"));
  EXPECT_FALSE(window_pattern_matches("m*x", "main"));
}

// route_call with a recording command table and event hub.
class Routing : public testing::Test {
 protected:
  struct Delivery {
    std::uint64_t handler;
    json event;
  };
  std::vector<Delivery> deliveries;
  EventHub events{[this](std::string_view, std::uint64_t, const std::string& script) {
    auto [handler, event] = test_support::script_parts(script);
    deliveries.push_back({handler, event});
  }};
  BuiltinHost host{.events = events,
                   .product_name = "ZELK",
                   .version = "0.2.1",
                   .identifier = "app.zelk.desktop",
                   .window_label = "main",
                   .window_query = [](std::string_view cmd) -> std::optional<json> {
                     if (cmd == "inner_size") return json{{"height", 800}, {"width", 1280}};
                     return std::nullopt;
                   }};
  std::vector<std::string> dispatched;
  Dispatch dispatch = [this](std::string name, json, CommandReply reply) {
    if (name != "check_status" && name != "api_call") return false;
    dispatched.push_back(name);
    reply(json{{"ran", name}});
    return true;
  };

  Result<json> call(const std::string& cmd, json args = json::object(), Caller caller = {"main", true}) {
    std::optional<Result<json>> answer;
    int answers = 0;
    route_call(BridgeCall{cmd, std::move(args), 1, 2, std::nullopt}, caller, host, dispatch, [&](Result<json> r) {
      answer = std::move(r);
      ++answers;
    });
    EXPECT_EQ(answers, 1) << cmd;
    return answer.value_or(fail("no answer"));
  }
};

TEST_F(Routing, AppCommandsGoToTheTableUnchecked) {
  // Even from a caller that holds no built-in permission at all.
  EXPECT_EQ(call("check_status", json::object(), {"other", false}), json({{"ran", "check_status"}}));
  EXPECT_EQ(call("api_call"), json({{"ran", "api_call"}}));
  EXPECT_EQ(dispatched, (std::vector<std::string>{"check_status", "api_call"}));
}

TEST_F(Routing, UnknownAppCommandIsRejectedByTheLayer) {
  EXPECT_EQ(call("Check_Status").error(), "Command Check_Status not found");
  EXPECT_EQ(call("status").error(), "Command status not found");
}

TEST_F(Routing, RefusedBuiltinNeverRuns) {
  auto result = call("plugin:event|listen", {{"event", "zelk-update"}, {"handler", 5}}, {"main", false});
  EXPECT_EQ(result.error(), "Command plugin:event|listen not allowed by ACL");
  EXPECT_EQ(events.listener_count(), 0u);
  EXPECT_EQ(call("plugin:window|set_size", {{"value", 1}}).error(),
            "Command plugin:window|set_size not allowed by ACL");
  EXPECT_TRUE(dispatched.empty());
}

TEST_F(Routing, PermittedBuiltinsAnswerOrSayTheyAreNotAvailable) {
  EXPECT_EQ(call("plugin:app|version"), json("0.2.1"));
  EXPECT_EQ(call("plugin:app|name"), json("ZELK"));
  EXPECT_EQ(call("plugin:window|inner_size"), json({{"height", 800}, {"width", 1280}}));
  EXPECT_EQ(call("plugin:menu|new").error(), "Command plugin:menu|new is not available in this application");
  EXPECT_EQ(call("plugin:window|theme").error(), "Command plugin:window|theme is not available in this application");
}

TEST_F(Routing, ListenEmitUnlistenRoundTrip) {
  auto id = call("plugin:event|listen", {{"event", "zelk-update"}, {"target", {{"kind", "Any"}}}, {"handler", 7}});
  ASSERT_TRUE(id && id->is_number_unsigned());
  events.emit("zelk-update", json{{"type", "update"}});
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_EQ(deliveries[0].handler, 7u);
  EXPECT_EQ(deliveries[0].event, json({{"event", "zelk-update"}, {"id", *id}, {"payload", {{"type", "update"}}}}));

  EXPECT_EQ(call("plugin:event|unlisten", {{"event", "zelk-update"}, {"eventId", *id}}), json());
  events.emit("zelk-update", json{{"type", "update"}});
  EXPECT_EQ(deliveries.size(), 1u);
}

}  // namespace
}  // namespace zelk::shell::logic
