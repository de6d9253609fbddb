/*
 * Sends each call from the page down one of two paths and sees that its reply is answered.
 * route_call separates built-in names from the rest; run_builtin answers the former at once from
 * the event hub, the host's texts or its window query, while the latter are handed with their
 * reply to the dispatch table.
 */
#include "shell/logic/bridge_calls.hpp"

namespace zelk::shell::logic {

Result<nlohmann::json> run_builtin(std::string_view invoke_name, const nlohmann::json& args, BuiltinHost& host) {
  if (invoke_name == "plugin:event|listen") return host.events.listen(args);
  if (invoke_name == "plugin:event|unlisten") return host.events.unlisten(args);
  if (invoke_name == "plugin:event|emit") return host.events.emit(args);
  if (invoke_name == "plugin:event|emit_to") return host.events.emit_to(args, host.window_label);
  if (invoke_name == "plugin:app|name") return nlohmann::json(host.product_name);
  if (invoke_name == "plugin:app|version") return nlohmann::json(host.version);
  if (invoke_name == "plugin:app|framework_version") return nlohmann::json(host.version);
  if (invoke_name == "plugin:app|identifier") return nlohmann::json(host.identifier);
  constexpr std::string_view window_prefix = "plugin:window|";
  // "plugin:window|title" asks the query for "title"; without a query or an answer, the call falls
  // through to the failure below.
  if (invoke_name.starts_with(window_prefix) && host.window_query) {
    if (auto answer = host.window_query(invoke_name.substr(window_prefix.size()))) return *answer;
  }
  return fail("Command " + std::string(invoke_name) + " is not available in this application");
}

void route_call(BridgeCall call, const Caller& caller, BuiltinHost& host, const Dispatch& dispatch,
                CommandReply reply) {
  if (is_builtin_command(call.cmd)) {
    // Permission comes before the refusal, so a forbidden command gets the permission error even
    // when its arguments were unreadable.
    if (auto allowed = check_builtin_permission(call.cmd, caller); !allowed) {
      reply(fail(allowed.error()));
      return;
    }
    if (call.refusal) reply(fail(*call.refusal));
    else reply(run_builtin(call.cmd, call.args, host));
    return;
  }
  // Must precede dispatch: the arguments of a refused call are incomplete, and the command must
  // not run on them.
  if (call.refusal) {
    reply(fail(*call.refusal));
    return;
  }
  std::string name = call.cmd;
  // The reply is shared with the table, which answers only when it takes the name.
  if (!dispatch || !dispatch(name, std::move(call.args), reply)) reply(fail("Command " + name + " not found"));
}

}  // namespace zelk::shell::logic
