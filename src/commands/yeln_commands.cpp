#include "commands/yeln_commands.hpp"

#include "ipc/daemon_client.hpp"
#include "yeln/proxy.hpp"

#include <limits>
#include <memory>
#include <string>

namespace zelk::commands {

namespace {

// How a JSON value is named in the argument decoder's rejections.
std::string kind_of(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return std::string("boolean `") + value.dump() + "`";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case Json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case Json::value_t::string:
      return "string " + value.dump();
    case Json::value_t::array:
      return "sequence";
    default:
      return "map";
  }
}

Result<std::string> text_member(const Json& config, const char* name) {
  auto it = config.find(name);
  if (it == config.end()) return fail(std::string("missing field `") + name + "`");
  if (!it->is_string()) return fail("invalid type: " + kind_of(*it) + ", expected a string");
  return it->get<std::string>();
}

// The command's argument, decoded as the framework decodes a YelnStartConfig.
Result<yeln::StartConfig> decode_start_config(const Json& config) {
  if (!config.is_object()) {
    return fail("invalid type: " + kind_of(config) + ", expected struct YelnStartConfig");
  }
  yeln::StartConfig out;
  auto upstream = text_member(config, "upstream");
  if (!upstream) return fail(upstream.error());
  auto agent_id = text_member(config, "agentId");
  if (!agent_id) return fail(agent_id.error());
  out.upstream = std::move(*upstream);
  out.agent_id = std::move(*agent_id);
  if (auto it = config.find("port"); it != config.end() && !it->is_null()) {
    if (!it->is_number_integer()) return fail("invalid type: " + kind_of(*it) + ", expected u16");
    bool in_range = it->is_number_unsigned() ? it->get<std::uint64_t>() <= 65535
                                             : it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 65535;
    if (!in_range) return fail("invalid value: " + kind_of(*it) + ", expected u16");
    out.port = static_cast<std::uint16_t>(it->get<std::int64_t>());
  }
  return out;
}

// The answers, built outside the coroutine bodies (see lib/coro.hpp).
Json running_status(std::uint16_t port) {
  return Json{{"address", "127.0.0.1:" + std::to_string(port)}, {"port", port}, {"running", true}};
}
Json not_running_status() { return Json{{"running", false}}; }
Json stopped_status() { return Json{{"stopped", true}}; }
Json not_running_stop_status() { return Json{{"reason", "not running"}, {"stopped", false}}; }

}  // namespace

CommandTask yeln_start(App& app, Json config) {
  auto decoded = decode_start_config(config);
  if (!decoded) co_return fail(decoded.error());

  auto handle = co_await app.state.yeln_handle.lock();
  if (handle->has_value()) co_return fail("Yeln proxy is already running. Stop it first.");
  // Taken inside the handle's lock: always yeln_handle before session_dir.
  std::string session_dir = co_await app.state.session_dir.copy();
  if (auto allowed = yeln::check_upstream(decoded->upstream); !allowed) {
    co_return fail(allowed.error());
  }
  yeln::ProxySettings settings{
      .upstream = decoded->upstream,
      .agent_id = decoded->agent_id,
      .socket_path = std::make_shared<const std::string>(ipc::socket_path_for(session_dir)),
      .reply_limit = app.timings.ipc_reply_limit,
  };
  auto started = yeln::start_proxy(decoded->port, std::move(settings));
  if (!started) co_return fail(started.error());
  std::uint16_t port = started->port;
  *handle = std::move(*started);
  co_return running_status(port);
}

CommandTask yeln_stop(App& app) {
  auto handle = co_await app.state.yeln_handle.lock();
  if (yeln::stop_through_handle(*handle)) co_return stopped_status();
  co_return not_running_stop_status();
}

CommandTask yeln_status(App& app) {
  auto handle = co_await app.state.yeln_handle.lock();
  if (*handle) co_return running_status((*handle)->port);
  co_return not_running_status();
}

}  // namespace zelk::commands
