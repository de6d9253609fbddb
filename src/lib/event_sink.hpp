#pragma once
// Where the native half's events for the page go. The desktop layer delivers them to the
// window on the GTK main context; tests record them.
#include <string>
#include <string_view>

namespace zelk {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // May be called from any thread. Delivery failures are the sink's own business. The payload
  // is one JSON value written as text, handed to the page as it stands; a large one is moved
  // in, never copied.
  virtual void emit_text(std::string_view event, std::string payload) = 0;
};

}  // namespace zelk
