#pragma once
// What travels over the script-message bridge: the script the window injects at document
// start (it defines window.__ZELK_INTERNALS__ and holds this run's token), the messages the
// page posts, and the scripts that answer it.
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::shell::logic {

// The name of the script-message handler: window.webkit.messageHandlers.<name>.
inline constexpr std::string_view bridge_handler_name = "zelk";

// 32 hex digits from the system's random source, fresh for each run.
std::string make_bridge_token();

// The injected start-up script, with the token in place. Byte for byte what the window
// injects, so its digest is the one the policy header carries.
std::string bridge_script(std::string_view token);

struct BridgeCall {
  std::string cmd;
  nlohmann::json args;  // always an object
  std::uint64_t callback = 0;
  std::uint64_t error = 0;
  // When an argument could not be read (nested too deep): the error the call is answered with.
  std::optional<std::string> refusal;
};

// One posted message (JSON text). Fails for anything but a well-formed call carrying the token.
Result<BridgeCall> parse_bridge_message(std::string_view text, std::string_view token);

// Script that runs the page callback `id` with `value`.
std::string callback_script(std::uint64_t id, const nlohmann::json& value);
// Script that runs the listener callback `handler` with the event object {event, id,
// payload}: runEvent({event, handler, id, payload}), one JSON argument, which the page's engine
// reads as data. Written over `script` (whose memory is reused: the update event runs to
// hundreds of kilobytes).
void write_event_script(std::string& script, std::uint64_t handler, std::string_view event, std::uint64_t id,
                        const nlohmann::json& payload);
// The same with the payload already written as JSON text. It goes into the script as it
// stands, so it must be one checked JSON value (the poller writes it from checked answers).
void write_event_script_text(std::string& script, std::uint64_t handler, std::string_view event, std::uint64_t id,
                             std::string_view payload_text);

// True for the application's own origin: zelk://localhost.
bool is_own_origin(std::string_view uri);

}  // namespace zelk::shell::logic
