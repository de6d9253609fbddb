#include "commands/api_call.hpp"

#include "commands/route_table.hpp"
#include "ipc/daemon_client.hpp"

namespace zelk::commands {

CommandTask api_call(App& app, std::string route, RequestBody body) {
  if (body && body->is_null()) body.reset();
  auto target = find_route(route);
  if (auto* handler = std::get_if<LocalHandler>(&target)) {
    auto local = (*handler)(app, std::move(body));
    co_return co_await std::move(local);
  }
  auto* method = std::get_if<std::string_view>(&target);
  if (!method) co_return fail("Unknown route: " + route);

  // The lock is held only for the copy, never across the request.
  std::string session_dir = co_await app.state.session_dir.copy();
  auto request = ipc::ipc_request(ipc::socket_path_for(session_dir), std::string(*method), std::move(body),
                                  app.timings.ipc_reply_limit);
  co_return co_await std::move(request);
}

}  // namespace zelk::commands
