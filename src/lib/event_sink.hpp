#pragma once
// Where the native half's events for the page go. The desktop layer delivers them to the
// window on the GTK main context; tests record them.
#include "lib/json_read.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace zelk {

class EventSink {
 public:
  virtual ~EventSink() = default;
  // May be called from any thread. Delivery failures are the sink's own business. The payload
  // is the sink's: a large one is moved in, never copied.
  virtual void emit(std::string_view event, nlohmann::json payload) = 0;
  // The same with the payload already written as JSON text (one value). A sink that hands the
  // text on as it is overrides this; by default the text is read into a value first.
  virtual void emit_text(std::string_view event, std::string payload) {
    auto value = read_json(payload);
    emit(event, value ? std::move(*value) : nlohmann::json());
  }
};

}  // namespace zelk
