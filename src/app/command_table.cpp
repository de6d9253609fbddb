#include "app/command_table.hpp"

#include "commands/api_call.hpp"
#include "commands/onboard.hpp"
#include "commands/status.hpp"
#include "commands/yeln_commands.hpp"

#include <boost/asio/co_spawn.hpp>

#include <exception>
#include <string>

namespace zelk {

namespace {

using commands::Json;

// Decoding of the page's arguments, by member name, before a body runs.
struct Args {
  std::string_view command;
  const Json& json;

  std::string refusal(std::string_view key, std::string_view why) const {
    return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(why);
  }
  const Json* member(std::string_view key) const {
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
  }
  Result<Json> required(std::string_view key) const {
    const Json* value = member(key);
    if (!value)
      return fail(refusal(key, "command " + std::string(command) + " missing required key " + std::string(key)));
    return *value;
  }
  Result<Json> required(std::string_view key, Json::value_t type, std::string_view expected) const {
    auto value = required(key);
    if (value && value->type() != type)
      return fail(
          refusal(key, "invalid type: " + std::string(value->type_name()) + ", expected " + std::string(expected)));
    return value;
  }
  // Absent and null are the same: no value.
  std::optional<Json> optional(std::string_view key) const {
    const Json* value = member(key);
    if (!value || value->is_null()) return std::nullopt;
    return *value;
  }
};

using commands::CommandTask;

// Builds the body's task from the arguments, or the refusal when they do not decode.
using Start = Result<CommandTask> (*)(App&, const Args&);

// `config` is decoded by the body itself, which names the record it expected.
Result<CommandTask> start_onboard(App& app, const Args& args) {
  auto config = args.required("config");
  if (!config) return fail(config.error());
  return commands::onboard(app, std::move(*config));
}

Result<CommandTask> start_api_call(App& app, const Args& args) {
  auto route = args.required("route", Json::value_t::string, "a string");
  if (!route) return fail(route.error());
  return commands::api_call(app, route->get<std::string>(), args.optional("body"));
}

Result<CommandTask> start_yeln_stop(App& app, const Args&) { return commands::yeln_stop(app); }

Result<CommandTask> start_yeln_start(App& app, const Args& args) {
  auto config = args.required("config");
  if (!config) return fail(config.error());
  return commands::yeln_start(app, std::move(*config));
}

Result<CommandTask> start_yeln_status(App& app, const Args&) { return commands::yeln_status(app); }

Result<CommandTask> start_check_status(App& app, const Args&) { return commands::check_status(app); }

struct Command {
  std::string_view name;
  Start start;
};

constexpr Command kCommands[] = {
    {"onboard", &start_onboard},       {"api_call", &start_api_call},       {"yeln_stop", &start_yeln_stop},
    {"yeln_start", &start_yeln_start}, {"yeln_status", &start_yeln_status}, {"check_status", &start_check_status},
};

}  // namespace

bool dispatch_command(App& app, std::string_view name, nlohmann::json args, CommandReply reply) {
  const Command* command = nullptr;
  for (const auto& entry : kCommands)
    if (entry.name == name) command = &entry;
  if (!command) return false;

  // Each body runs as its own task; the arguments live in that task.
  auto task = [](App& app, const Command* command, nlohmann::json args) -> CommandTask {
    auto body = command->start(app, Args{command->name, args});
    if (!body) co_return fail(body.error());
    co_return co_await std::move(*body);
  };
  boost::asio::co_spawn(app.executor, task(app, command, std::move(args)),
                        [reply = std::move(reply)](std::exception_ptr error, Result<nlohmann::json> answer) {
                          if (error) {
                            try {
                              std::rethrow_exception(error);
                            } catch (const std::exception& e) {
                              answer = fail(std::string("internal error: ") + e.what());
                            } catch (...) {
                              answer = fail("internal error");
                            }
                          }
                          reply(std::move(answer));
                        });
  return true;
}

}  // namespace zelk
