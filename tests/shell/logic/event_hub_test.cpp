/*
 * Tests the hub that carries named events to listeners registered by the page. listen gives back
 * an id, emit hands one script per matching listener to the sink given at construction, and
 * unlisten or clear ends the delivery. The fixture's sink splits each script into handler number
 * and event object, while tests concerned with the exact text build a hub of their own that stores
 * the scripts.
 */
#include "shell/logic/event_hub.hpp"

#include "shell/logic/script_parts.hpp"

#include <gtest/gtest.h>

namespace zelk::shell::logic {
namespace {

using nlohmann::json;

class Events : public testing::Test {
 protected:
  // Declared before the hub, whose sink writes to it, so it is built first and destroyed last.
  std::vector<std::pair<std::uint64_t, json>> delivered;
  EventHub hub{[this](std::string_view, std::uint64_t, const std::string& script) {
    delivered.push_back(test_support::script_parts(script));
  }};

  // The handler is the page's own callback number; the id returned is the hub's and is what
  // unlisten expects. A failed registration is recorded and yields 0.
  std::uint64_t listen(const std::string& event, std::uint64_t handler) {
    auto id = hub.listen({{"event", event}, {"target", {{"kind", "Any"}}}, {"handler", handler}});
    EXPECT_TRUE(id) << (id ? "" : id.error());
    return id ? id->get<std::uint64_t>() : 0;
  }
};

TEST_F(Events, DeliversToEveryListenerOfTheEventOnly) {
  auto first = listen("zelk-update", 10);
  auto second = listen("zelk-update", 11);
  listen("other", 12);
  EXPECT_NE(first, second);
  hub.emit("zelk-update", json{{"n", 1}});
  // Three listeners exist, but the one for the other event gets nothing. Delivery follows the
  // order of registration.
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0].first, 10u);
  EXPECT_EQ(delivered[1].first, 11u);
  EXPECT_EQ(delivered[1].second["id"], second);
}

// The script passes the listener and the event object's members as one argument written as
// compact JSON, members sorted (a call of that form the page's engine reads as data); a second,
// shorter event reuses the hub's buffer without traces of the first.
TEST_F(Events, DeliversOneScriptPerListener) {
  std::vector<std::string> scripts;
  EventHub raw{[&](std::string_view, std::uint64_t, const std::string& script) { scripts.push_back(script); }};
  ASSERT_TRUE(raw.listen({{"event", "zelk-update"}, {"handler", 4}}));
  // The 5000 characters make the first script far longer than the second, so anything left in the
  // buffer would show up in the exact comparison.
  json payload{{"b", {1, "\u00e9\n", std::string(5000, 'x')}}, {"a", nullptr}};
  raw.emit("zelk-update", payload);
  raw.emit("zelk-update", json{{"n", 2}});
  ASSERT_EQ(scripts.size(), 2u);
  // The first listener of a new hub has id 1. dump() gives the reference text, since nlohmann's
  // default objects keep their keys sorted.
  EXPECT_EQ(scripts[0], "window.__ZELK_INTERNALS__.runEvent(" +
                            json({{"event", "zelk-update"}, {"handler", 4}, {"id", 1}, {"payload", payload}}).dump() +
                            ");");
  EXPECT_EQ(scripts[1],
            R"(window.__ZELK_INTERNALS__.runEvent({"event":"zelk-update","handler":4,"id":1,"payload":{"n":2}});)");
}

// A payload already written as text reaches each listener in the same script as its value
// would, and only the listeners of its event.
TEST_F(Events, DeliversATextPayloadAsItsValueWouldBe) {
  std::vector<std::string> scripts;
  EventHub raw{[&](std::string_view, std::uint64_t, const std::string& script) { scripts.push_back(script); }};
  ASSERT_TRUE(raw.listen({{"event", "zelk-update"}, {"handler", 4}}));
  ASSERT_TRUE(raw.listen({{"event", "other"}, {"handler", 5}}));
  ASSERT_TRUE(raw.listen({{"event", "zelk-update"}, {"handler", 6}}));
  json payload{{"b", {1, "\u00e9\n"}}, {"a", nullptr}};
  raw.emit("zelk-update", payload);
  raw.emit_text("zelk-update", payload.dump());
  // Two listeners match and there are two emits: scripts 0 and 1 come from the value, 2 and 3 from
  // the text. Equal pairs show that the text is inserted as it stands and not quoted a second
  // time.
  ASSERT_EQ(scripts.size(), 4u);
  EXPECT_EQ(scripts[2], scripts[0]);
  EXPECT_EQ(scripts[3], scripts[1]);
  // Even with the same payload the two scripts differ, because each names its own handler and id.
  EXPECT_NE(scripts[0], scripts[1]);
}

TEST_F(Events, UnlistenNeedsTheMatchingEventAndToleratesUnknownIds) {
  auto id = listen("zelk-update", 10);
  // A wrong event name still reports success but removes nothing, and repeating a finished
  // unlisten is no error, so the page may clean up twice.
  EXPECT_TRUE(hub.unlisten({{"event", "other"}, {"eventId", id}}));
  EXPECT_EQ(hub.listener_count(), 1u);
  EXPECT_TRUE(hub.unlisten({{"event", "zelk-update"}, {"eventId", id}}));
  EXPECT_TRUE(hub.unlisten({{"event", "zelk-update"}, {"eventId", id}}));
  EXPECT_EQ(hub.listener_count(), 0u);
}

TEST_F(Events, PageEmitAndEmitToReachListeners) {
  listen("ping", 3);
  // This form takes the page's whole argument object and returns a result, unlike the emit above
  // that takes name and payload.
  EXPECT_TRUE(hub.emit(json{{"event", "ping"}, {"payload", 1}}));
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", "main"}}, "main"));
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", {{"kind", "AnyLabel"}, {"label", "main"}}}}, "main"));
  // A target naming another window is a valid request that reaches nobody, so four successful
  // calls lead to three deliveries.
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", {{"kind", "Window"}, {"label", "other"}}}}, "main"));
  ASSERT_EQ(delivered.size(), 3u);
  EXPECT_EQ(delivered[0].second["payload"], 1);
  // An event sent without a payload arrives with null, so the member is present in either case.
  EXPECT_TRUE(delivered[1].second["payload"].is_null());
}

// A malformed request is refused before it changes anything: the count is still zero at the end.
// Names may not be empty or hold spaces or exclamation marks, but colons, slashes, hyphens and
// underscores are accepted.
TEST_F(Events, RejectsMalformedArguments) {
  EXPECT_FALSE(hub.listen({{"event", "bad name!"}, {"handler", 1}}));
  EXPECT_FALSE(hub.listen({{"event", ""}, {"handler", 1}}));
  EXPECT_FALSE(hub.listen({{"event", "zelk-update"}}));
  EXPECT_FALSE(hub.listen({{"event", "zelk-update"}, {"handler", "1"}}));
  EXPECT_FALSE(hub.unlisten({{"event", "zelk-update"}}));
  EXPECT_FALSE(hub.emit_to({{"event", "x"}}, "main"));
  EXPECT_EQ(hub.listener_count(), 0u);
  EXPECT_TRUE(is_valid_event_name("zelk://drag-drop_1"));
}

TEST_F(Events, ANewDocumentStartsWithoutListeners) {
  listen("zelk-update", 1);
  // Registrations belong to one loaded document, so after clear an emit finds nobody and the sink
  // is not called.
  hub.clear();
  hub.emit("zelk-update", json());
  EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace zelk::shell::logic
