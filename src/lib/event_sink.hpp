#pragma once
// Where the native half's events for the page go. The desktop layer delivers them to the
// window on the GTK main context; tests record them.
#include <nlohmann/json.hpp>

#include <string_view>

namespace zelk {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // May be called from any thread. Delivery failures are the sink's own business. The payload
  // is the sink's: a large one is moved in, never copied.
  virtual void emit(std::string_view event, nlohmann::json payload) = 0;
};

}  // namespace zelk
