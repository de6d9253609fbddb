#include "shell/policy/bridge_protocol.hpp"

#include "config/app_config.hpp"

#include <sys/random.h>

#include <array>
#include <cstdio>

namespace zelk::shell::policy {

namespace {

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
                           unregisterCallback: unregisterCallback, runCallback: runCallback,
                           registerListener: registerListener, unregisterListener: unregisterListener }),
    enumerable: false, configurable: false, writable: false
  });
})();
)js";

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
  while (filled < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (n > 0) filled += static_cast<std::size_t>(n);
  }
  std::string out;
  for (unsigned char b : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", b);
    out += hex;
  }
  return out;
}

std::string bridge_script(std::string_view token) {
  std::string script(script_template);
  auto at = script.find("@TOKEN@");
  script.replace(at, 7, token);
  return script;
}

Result<BridgeCall> parse_bridge_message(std::string_view text, std::string_view token) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("invalid bridge message");
  auto t = doc.find("token");
  if (t == doc.end() || !t->is_string() || !same_token(t->get_ref<const std::string&>(), token))
    return fail("bridge message without this run's token");
  auto cmd = doc.find("cmd");
  auto callback = doc.find("callback");
  auto error = doc.find("error");
  if (cmd == doc.end() || !cmd->is_string() || cmd->get_ref<const std::string&>().empty() ||
      callback == doc.end() || !callback->is_number_unsigned() || error == doc.end() ||
      !error->is_number_unsigned())
    return fail("invalid bridge message");
  BridgeCall call{.cmd = cmd->get<std::string>(), .args = nlohmann::json::object(),
                  .callback = callback->get<std::uint64_t>(), .error = error->get<std::uint64_t>()};
  if (auto args = doc.find("args"); args != doc.end() && !args->is_null()) {
    if (!args->is_object()) return fail("invalid bridge message");
    call.args = std::move(*args);
  }
  return call;
}

std::string callback_script(std::uint64_t id, const nlohmann::json& value) {
  return "window.__ZELK_INTERNALS__.runCallback(" + std::to_string(id) + ", " +
         value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ");";
}

bool is_own_origin(std::string_view uri) {
  std::string prefix = std::string(config::app_scheme) + "://" + std::string(config::app_host);
  if (!uri.starts_with(prefix)) return false;
  auto rest = uri.substr(prefix.size());
  return rest.empty() || rest[0] == '/' || rest[0] == '?' || rest[0] == '#';
}

}  // namespace zelk::shell::policy
