/*
 * Builds the script that gives the page its bridge, reads the messages the page posts back, and
 * writes the scripts that answer them. The token from make_bridge_token is placed in bridge_script
 * and comes back in every message that script posts, where parse_bridge_message compares it. A
 * call names two callback ids; callback_script runs one of them, and the event writers run a
 * listener's callback in the same id table.
 */
#include "shell/logic/bridge_protocol.hpp"

#include "config/app_config.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace zelk::shell::logic {

namespace {

// Runs only in the top frame and only once per window. The token, the post function and stringify
// are held in the closure, so later changes to the page's globals do not alter them. invoke
// registers two one-shot callbacks, success and failure, and whichever runs removes the other, so
// a settled call leaves nothing in the map. With a fresh window the first call uses ids 1 and 2.
// Listener callbacks stay until they are unregistered, which drops both the event's entry and the
// callback.
constexpr std::string_view script_template = R"js((function () {
  "use strict";
  if (window.top !== window || Object.prototype.hasOwnProperty.call(window, "__ZELK_INTERNALS__")) return;
  var token = "@TOKEN@";
  var channel = window.webkit.messageHandlers.zelk;
  var post = channel.postMessage.bind(channel);
  var stringify = JSON.stringify;
  var callbacks = new Map();
  var listeners = new Map();
  var nextId = 1;
  function transformCallback(fn, once) {
    var id = nextId++;
    callbacks.set(id, function (data) {
      if (once) callbacks.delete(id);
      if (typeof fn === "function") fn(data);
    });
    return id;
  }
  function unregisterCallback(id) { callbacks.delete(id); }
  function runCallback(id, data) {
    var callback = callbacks.get(id);
    if (callback) callback(data);
  }
  function runEvent(message) {
    runCallback(message.handler, { event: message.event, id: message.id, payload: message.payload });
  }
  function invoke(cmd, args, options) {
    return new Promise(function (resolve, reject) {
      var ok = transformCallback(function (value) { callbacks.delete(failed); resolve(value); }, true);
      var failed = transformCallback(function (error) { callbacks.delete(ok); reject(error); }, true);
      post(stringify({ token: token, cmd: cmd, args: args === undefined ? {} : args,
                       callback: ok, error: failed, options: options === undefined ? null : options }));
    });
  }
  function registerListener(event, eventId, handlerId) {
    if (!listeners.has(event)) listeners.set(event, new Map());
    listeners.get(event).set(eventId, handlerId);
  }
  function unregisterListener(event, eventId) {
    var forEvent = listeners.get(event);
    if (!forEvent || !forEvent.has(eventId)) return;
    unregisterCallback(forEvent.get(eventId));
    forEvent.delete(eventId);
  }
  Object.defineProperty(window, "__ZELK_INTERNALS__", {
    value: Object.freeze({ invoke: invoke, transformCallback: transformCallback,
                           unregisterCallback: unregisterCallback, runCallback: runCallback, runEvent: runEvent,
                           registerListener: registerListener, unregisterListener: unregisterListener }),
    enumerable: false, configurable: false, writable: false
  });
})();
)js";

// Differences are gathered over the whole length instead of stopping at the first, so the time
// taken does not tell how many leading characters matched.
bool same_token(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

std::string make_bridge_token() {
  std::array<unsigned char, 16> bytes{};
  std::size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted; the loop asks again for just
  // the remainder.
  while (filled < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (n > 0) filled += static_cast<std::size_t>(n);
  }
  std::string out;
  for (unsigned char b : bytes) {
    // Two digits and the terminating null. The padding in "%02x" keeps a byte of 10 as "0a", so 16
    // bytes always make 32 digits.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", b);
    out += hex;
  }
  return out;
}

std::string bridge_script(std::string_view token) {
  std::string script(script_template);
  auto at = script.find("@TOKEN@");
  // 7 is the length of "@TOKEN@". The token lands inside a JavaScript string literal without
  // escaping, so it must hold no quote, backslash or line break; hex digits meet that.
  script.replace(at, 7, token);
  return script;
}

namespace {

// Checks the token before any other member, so a message without it fails the same way whatever
// else it holds. Takes the document by value so that the arguments can be moved out instead of
// copied.
Result<BridgeCall> call_from(nlohmann::json doc, std::string_view token) {
  if (!doc.is_object()) return fail("invalid bridge message");
  auto t = doc.find("token");
  if (t == doc.end() || !t->is_string() || !same_token(t->get_ref<const std::string&>(), token))
    return fail("bridge message without this run's token");
  auto cmd = doc.find("cmd");
  auto callback = doc.find("callback");
  auto error = doc.find("error");
  // The ids must be unsigned integers: -1, 1.5 or "1" is refused, as is an empty command name.
  if (cmd == doc.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty() || callback == doc.end() ||
      !callback->is_number_unsigned() || error == doc.end() || !error->is_number_unsigned())
    return fail("invalid bridge message");
  BridgeCall call{.cmd = cmd->get<std::string>(),
                  .args = nlohmann::json::object(),
                  .callback = callback->get<std::uint64_t>(),
                  .error = error->get<std::uint64_t>(),
                  .refusal = std::nullopt};
  // Absent or null arguments leave the empty object set above, which keeps args an object for
  // every later reader; an array or a plain value is refused.
  if (auto args = doc.find("args"); args != doc.end() && !args->is_null()) {
    if (!args->is_object()) return fail("invalid bridge message");
    call.args = std::move(*args);
  }
  return call;
}

// A message that does not read whole (an argument nested too deep): read its members one by
// one, so that a call carrying this run's token is answered with the argument's refusal
// instead of never.
Result<BridgeCall> call_with_refused_args(std::string_view text, std::string_view token) {
  // Splits the text into raw members without reading their values, so one unreadable argument does
  // not spoil the envelope around it.
  auto members = object_members_raw(text);
  if (!members) return fail("invalid bridge message");
  nlohmann::json envelope = nlohmann::json::object();
  std::optional<RawMembers> args;
  for (const auto& [name, raw] : *members) {
    if (name == "args") {
      args = object_members_raw(raw);
      if (!args) return fail("invalid bridge message");
      continue;
    }
    auto value = read_json(raw);
    if (!value) return fail("invalid bridge message");
    envelope[name] = std::move(*value);
  }
  // The envelope was built without "args", so the call starts with an empty object, filled below
  // only once the token has been accepted.
  auto call = call_from(std::move(envelope), token);
  if (!call || !args) return call;
  // Examined in byte order of their names, as the command table reads them.
  std::sort(args->begin(), args->end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [name, raw] : *args) {
    auto value = read_json(raw);
    if (value) {
      // Readable arguments are kept even after a refusal has been recorded.
      call->args[name] = std::move(*value);
    } else if (!call->refusal) {
      // Only the first failure is kept. If both "b" and "a" are nested too deep, the sort makes
      // the refusal name "a", whatever order the page wrote them in.
      call->refusal = "invalid args `" + name + "` for command `" + call->cmd + "`: " + value.error();
    }
  }
  return call;
}

}  // namespace

Result<BridgeCall> parse_bridge_message(std::string_view text, std::string_view token) {
  // The message and its `args` object stand two levels above each argument.
  auto doc = read_json(text, JsonReadOptions{.max_depth = kJsonDepthLimit + 2, .on_repeated = {}});
  // Any read failure comes this way, not just excess depth; text that cannot be split into members
  // fails there as well.
  if (!doc) return call_with_refused_args(text, token);
  return call_from(std::move(*doc), token);
}

namespace {
// The path must match the property and function names that script_template defines.
constexpr std::string_view kRunCallback = "window.__ZELK_INTERNALS__.runCallback(";
}

// Id 7 with the value true gives window.__ZELK_INTERNALS__.runCallback(7, true); where the id is
// the call's callback or error number.
std::string callback_script(std::uint64_t id, const nlohmann::json& value) {
  std::string script(kRunCallback);
  script += std::to_string(id);
  script += ", ";
  append_json(script, value);
  script += ");";
  return script;
}

namespace {

// An event goes as one call with one JSON argument, naming the listener inside it: the page's
// engine reads a script of that form as data, as it reads JSON, instead of compiling a program
// as large as the payload (the update event runs to tens of kilobytes every two seconds).
constexpr std::string_view kRunEvent = "window.__ZELK_INTERNALS__.runEvent(";

// Up to the payload: the message's members before it, in byte order of their names.
void write_event_script_head(std::string& script, std::uint64_t handler, std::string_view event, std::uint64_t id) {
  // Each script starts from nothing, so the caller can pass the same string again and again.
  script.clear();
  script += kRunEvent;
  script += R"({"event":)";
  // The event name goes through the JSON writer so that quotes and backslashes in it are escaped.
  append_json(script, nlohmann::json(std::string(event)));
  script += R"(,"handler":)";
  script += std::to_string(handler);
  script += R"(,"id":)";
  script += std::to_string(id);
  script += R"(,"payload":)";
}

}  // namespace

void write_event_script(std::string& script, std::uint64_t handler, std::string_view event, std::uint64_t id,
                        const nlohmann::json& payload) {
  write_event_script_head(script, handler, event, id);
  append_json(script, payload);
  // Closes the message object opened by the head, then the call.
  script += "});";
}

void write_event_script_text(std::string& script, std::uint64_t handler, std::string_view event, std::uint64_t id,
                             std::string_view payload_text) {
  write_event_script_head(script, handler, event, id);
  script += payload_text;
  script += "});";
}

bool is_own_origin(std::string_view uri) {
  std::string prefix = std::string(config::app_scheme) + "://" + std::string(config::app_host);
  if (!uri.starts_with(prefix)) return false;
  auto rest = uri.substr(prefix.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

}  // namespace zelk::shell::logic
