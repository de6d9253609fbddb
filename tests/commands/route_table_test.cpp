/*
 * Checks the route lookup from two sides: the daemon and local tables are walked entry by entry,
 * and find_route is asked for names inside and outside them. Its answer is a variant, holding a
 * method name for a daemon route, a LocalHandler for a local one and monostate for the unknown
 * names tried here. The daemon table is also held against a JSON fixture, so a changed route has
 * to be changed in both places.
 */
#include "commands/route_table.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace zelk::commands {
namespace {

// The published list of daemon routes and the routes whose method is not the route with
// '/' turned into '.', kept apart from the table so that a slip in either shows.
nlohmann::json published() {
  // A missing fixture leaves nothing to parse, which throws, so the test fails instead of
  // comparing with an empty list.
  std::ifstream in(std::string(ZELK_TEST_SOURCE_DIR) + "/tests/commands/fixtures/daemon_routes.json");
  return nlohmann::json::parse(in);
}

std::string dotted(std::string_view route) {
  std::string method(route);
  for (char& c : method)
    if (c == '/') c = '.';
  return method;
}

TEST(RouteTable, HoldsThePublishedDaemonRoutesInByteOrder) {
  auto expected = published();
  std::vector<std::string> routes;
  for (const auto& r : daemon_routes()) routes.emplace_back(r.route);
  EXPECT_EQ(routes.size(), 165u);
  EXPECT_EQ(routes, expected["routes"].get<std::vector<std::string>>());
}

TEST(RouteTable, SpellsOutExactlyThePublishedExceptions) {
  auto expected = published()["exceptions"].get<std::map<std::string, std::string>>();
  std::map<std::string, std::string> exceptions;
  std::set<std::string_view> methods;
  for (const auto& r : daemon_routes()) {
    methods.insert(r.method);
    // The dotted form of "gates" is still "gates" while its method is "gate.get", so a route
    // without a slash can be an exception too.
    if (r.method != dotted(r.route)) exceptions.emplace(r.route, r.method);
  }
  EXPECT_EQ(exceptions.size(), 63u);
  EXPECT_EQ(exceptions, expected);
  // Fewer than the 165 routes, because some routes share a method.
  EXPECT_EQ(methods.size(), 161u);
}

TEST(RouteTable, EveryDaemonRouteResolvesToItsMethod) {
  for (const auto& r : daemon_routes()) {
    auto target = find_route(r.route);
    ASSERT_TRUE(std::holds_alternative<std::string_view>(target)) << r.route;
    EXPECT_EQ(std::get<std::string_view>(target), r.method);
  }
  EXPECT_EQ(std::get<std::string_view>(find_route("import/_param/status")), "doctor.status");
  EXPECT_EQ(std::get<std::string_view>(find_route("gates")), "gate.get");
}

TEST(RouteTable, LocalRoutesAreTheSixNativeOnes) {
  std::set<std::string_view> names;
  for (const auto& r : local_routes()) {
    names.insert(r.route);
    EXPECT_TRUE(std::holds_alternative<LocalHandler>(find_route(r.route))) << r.route;
  }
  EXPECT_EQ(names,
            (std::set<std::string_view>{"sessions/list", "session/switch", "artifacts/get", "settings/credentials",
                                        "settings/credentials/upsert", "settings/credentials/remove"}));
}

class UnknownRoute : public ::testing::TestWithParam<std::string> {};

TEST_P(UnknownRoute, IsNotInTheTable) {
  EXPECT_TRUE(std::holds_alternative<std::monostate>(find_route(GetParam()))) << GetParam();
}

// Names must match whole: no case folding, trimming or query stripping, and "_param" is literal
// text in the table, not a wildcard. The last name is built with its length, since a plain literal
// would end at the NUL and test "agents" instead.
INSTANTIATE_TEST_SUITE_P(ExactMatchOnly, UnknownRoute,
                         ::testing::Values("/agents", "agents/", "Agents", "", " agents", "agents?x=1", "status",
                                           "onboard", "wizard/plan", "wizard/preview", "live/naturalize",
                                           "messages/route", "import/abc/status", std::string("agents\0", 7)));

}  // namespace
}  // namespace zelk::commands
