#pragma once
// The page's event listeners and the delivery of events to them: the bodies of the built-in
// event commands (listen, unlisten, emit, emit_to) and of the native side's emission.
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk::shell::logic {

class EventHub {
 public:
  // Runs a script in the page: a listener's callback with the event object {event, id,
  // payload} (see write_event_script); the event's name and the listener's id come with it.
  using Deliver = std::function<void(std::string_view event, std::uint64_t listener, const std::string& script)>;

  explicit EventHub(Deliver deliver) : deliver_(std::move(deliver)) {}

  // {event, target, handler} -> the new listener's event id.
  Result<nlohmann::json> listen(const nlohmann::json& args);
  // {event, eventId} -> null; an unknown id is not an error.
  Result<nlohmann::json> unlisten(const nlohmann::json& args);
  // {event, payload?} from the page -> null.
  Result<nlohmann::json> emit(const nlohmann::json& args);
  // {target, event, payload?} -> null; delivered when the target names this window or any.
  Result<nlohmann::json> emit_to(const nlohmann::json& args, std::string_view window_label);

  // The native side's events (the poller's update). Each listener's script is written in one
  // piece into a buffer the hub keeps, so an update of hundreds of kilobytes costs no fresh
  // memory each time.
  void emit(std::string_view event, const nlohmann::json& payload);
  // The same with the payload already written as one checked JSON value: it becomes part of
  // the script as it stands.
  void emit_text(std::string_view event, std::string_view payload_text);

  // A new document has replaced the page: its listeners are gone.
  void clear() { listeners_.clear(); }

  std::size_t listener_count() const;

 private:
  struct Listener {
    std::string event;
    std::uint64_t handler;
  };
  // The listeners of `event`: {event id, handler}, collected first so that a delivery does
  // not see the registry change under it.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> listeners_of(std::string_view event) const;

  std::map<std::uint64_t, Listener> listeners_;  // by event id, in registration order
  std::uint64_t next_id_ = 1;
  Deliver deliver_;
  std::string script_;
};

bool is_valid_event_name(std::string_view name);

}  // namespace zelk::shell::logic
