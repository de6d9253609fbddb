#pragma once
// The page's routes: which go to the daemon under which method, which the native half
// answers itself. Matching is exact, byte for byte.
#include "commands/command_body.hpp"

#include <span>
#include <string_view>
#include <variant>

namespace zelk::commands {

struct DaemonRoute {
  std::string_view route;
  std::string_view method;
};

using LocalHandler = CommandTask (*)(App& app, RequestBody body);

struct LocalRoute {
  std::string_view route;
  LocalHandler handler;
};

// The daemon routes in ascending byte order of the route.
std::span<const DaemonRoute> daemon_routes();
std::span<const LocalRoute> local_routes();

// What a route resolves to: a daemon method, a local handler, or nothing.
using RouteTarget = std::variant<std::monostate, std::string_view, LocalHandler>;
RouteTarget find_route(std::string_view route);

}  // namespace zelk::commands
