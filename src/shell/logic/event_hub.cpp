#include "shell/logic/event_hub.hpp"

#include "shell/logic/bridge_protocol.hpp"

#include <cctype>
#include <optional>
#include <vector>

namespace zelk::shell::logic {

namespace {

Result<std::string> event_argument(const nlohmann::json& args) {
  auto event = args.find("event");
  if (event == args.end() || !event->is_string()) return fail("missing required key event");
  const auto& name = event->get_ref<const std::string&>();
  if (!is_valid_event_name(name))
    return fail("Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
  return name;
}

// A listener or handler id: a JSON integer that is not negative.
std::optional<std::uint64_t> id_argument(const nlohmann::json& args, const char* key) {
  auto value = args.find(key);
  if (value == args.end() || !value->is_number_integer()) return std::nullopt;
  if (value->is_number_unsigned()) return value->get<std::uint64_t>();
  auto n = value->get<std::int64_t>();
  if (n < 0) return std::nullopt;
  return static_cast<std::uint64_t>(n);
}

nlohmann::json payload_argument(const nlohmann::json& args) {
  auto payload = args.find("payload");
  return payload == args.end() ? nlohmann::json() : *payload;
}

// A target is a window label, {kind: "AnyLabel"|"Window"|"Webview"|..., label}, or {kind: "Any"}.
bool target_reaches(const nlohmann::json& target, std::string_view window_label) {
  if (target.is_string()) return target.get_ref<const std::string&>() == window_label;
  if (!target.is_object()) return false;
  auto kind = target.value("kind", std::string());
  if (kind == "Any") return true;
  auto label = target.find("label");
  return label != target.end() && label->is_string() && label->get_ref<const std::string&>() == window_label;
}

}  // namespace

bool is_valid_event_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '/' || c == ':' || c == '_')) return false;
  return true;
}

Result<nlohmann::json> EventHub::listen(const nlohmann::json& args) {
  auto event = event_argument(args);
  if (!event) return fail(event.error());
  auto handler = id_argument(args, "handler");
  if (!handler) return fail("missing required key handler");
  std::uint64_t id = next_id_++;
  listeners_.emplace(id, Listener{*event, *handler});
  return nlohmann::json(id);
}

Result<nlohmann::json> EventHub::unlisten(const nlohmann::json& args) {
  auto event = event_argument(args);
  if (!event) return fail(event.error());
  auto id = id_argument(args, "eventId");
  if (!id) return fail("missing required key eventId");
  auto it = listeners_.find(*id);
  if (it != listeners_.end() && it->second.event == *event) listeners_.erase(it);
  return nlohmann::json();
}

Result<nlohmann::json> EventHub::emit(const nlohmann::json& args) {
  auto event = event_argument(args);
  if (!event) return fail(event.error());
  emit(*event, payload_argument(args));
  return nlohmann::json();
}

Result<nlohmann::json> EventHub::emit_to(const nlohmann::json& args, std::string_view window_label) {
  auto event = event_argument(args);
  if (!event) return fail(event.error());
  auto target = args.find("target");
  if (target == args.end()) return fail("missing required key target");
  if (target_reaches(*target, window_label)) emit(*event, payload_argument(args));
  return nlohmann::json();
}

std::vector<std::pair<std::uint64_t, std::uint64_t>> EventHub::listeners_of(std::string_view event) const {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> targets;
  for (const auto& [id, listener] : listeners_)
    if (listener.event == event) targets.emplace_back(id, listener.handler);
  return targets;
}

void EventHub::emit(std::string_view event, const nlohmann::json& payload) {
  for (const auto& [id, handler] : listeners_of(event)) {
    write_event_script(script_, handler, event, id, payload);
    deliver_(event, id, script_);
  }
}

void EventHub::emit_text(std::string_view event, std::string_view payload_text) {
  for (const auto& [id, handler] : listeners_of(event)) {
    write_event_script_text(script_, handler, event, id, payload_text);
    deliver_(event, id, script_);
  }
}

std::size_t EventHub::listener_count() const { return listeners_.size(); }

}  // namespace zelk::shell::logic
