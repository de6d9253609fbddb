#pragma once
// Where one call from the page goes: built-in names ("plugin:…") are checked against the
// window's permission set and answered here; every other name goes to the page-command table.
#include "config/app_config.hpp"
#include "lib/command_reply.hpp"
#include "lib/result.hpp"
#include "shell/logic/bridge_protocol.hpp"
#include "shell/logic/event_hub.hpp"
#include "shell/logic/permissions.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::shell::logic {

struct BuiltinHost {
  EventHub& events;
  std::string_view product_name;
  std::string_view version;
  std::string_view identifier;
  std::string_view window_label;
  // Window read-outs the desktop layer answers ("inner_size", "title", ...); none when it
  // does not answer that one.
  std::function<std::optional<nlohmann::json>(std::string_view command)> window_query;
};

// A permitted built-in command; fails with a clear text for those this window does not offer.
Result<nlohmann::json> run_builtin(std::string_view invoke_name, const nlohmann::json& args, BuiltinHost& host);

// The page-command table: false when the name is unknown (then nothing answers).
using Dispatch = std::function<bool(std::string name, nlohmann::json args, CommandReply reply)>;

// Answers `reply` exactly once (now, or later from the command's own thread).
void route_call(BridgeCall call, const Caller& caller, BuiltinHost& host, const Dispatch& dispatch, CommandReply reply);

}  // namespace zelk::shell::logic
