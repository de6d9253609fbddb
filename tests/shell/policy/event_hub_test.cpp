#include "shell/policy/event_hub.hpp"

#include <gtest/gtest.h>

namespace zelk::shell::policy {
namespace {

using nlohmann::json;

class Events : public testing::Test {
 protected:
  std::vector<std::pair<std::uint64_t, json>> delivered;
  EventHub hub{[this](std::uint64_t h, const json& e) { delivered.emplace_back(h, e); }};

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
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0].first, 10u);
  EXPECT_EQ(delivered[1].first, 11u);
  EXPECT_EQ(delivered[1].second["id"], second);
}

TEST_F(Events, UnlistenNeedsTheMatchingEventAndToleratesUnknownIds) {
  auto id = listen("zelk-update", 10);
  EXPECT_TRUE(hub.unlisten({{"event", "other"}, {"eventId", id}}));
  EXPECT_EQ(hub.listener_count(), 1u);
  EXPECT_TRUE(hub.unlisten({{"event", "zelk-update"}, {"eventId", id}}));
  EXPECT_TRUE(hub.unlisten({{"event", "zelk-update"}, {"eventId", id}}));
  EXPECT_EQ(hub.listener_count(), 0u);
}

TEST_F(Events, PageEmitAndEmitToReachListeners) {
  listen("ping", 3);
  EXPECT_TRUE(hub.emit(json{{"event", "ping"}, {"payload", 1}}));
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", "main"}}, "main"));
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", {{"kind", "AnyLabel"}, {"label", "main"}}}}, "main"));
  EXPECT_TRUE(hub.emit_to(json{{"event", "ping"}, {"target", {{"kind", "Window"}, {"label", "other"}}}}, "main"));
  ASSERT_EQ(delivered.size(), 3u);
  EXPECT_EQ(delivered[0].second["payload"], 1);
  EXPECT_TRUE(delivered[1].second["payload"].is_null());
}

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
  hub.clear();
  hub.emit("zelk-update", json());
  EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace zelk::shell::policy
