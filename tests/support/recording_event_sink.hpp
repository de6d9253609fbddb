#pragma once
// Test support: an EventSink that keeps every event it is given, from any thread, and lets
// a test wait for them.
#include "lib/event_sink.hpp"
#include "lib/json_read.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zelk::testing {

class RecordingEventSink final : public EventSink {
 public:
  struct Event {
    std::string name;
    nlohmann::json payload;  // the text read (null when it does not read)
    std::string text;        // as it was handed over
  };

  void emit_text(std::string_view event, std::string text) override {
    auto read = read_json(text);
    std::lock_guard lock(mutex_);
    events_.push_back({std::string(event), read ? std::move(*read) : nlohmann::json(), std::move(text)});
    arrived_.notify_all();
  }

  std::vector<Event> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

  std::size_t count(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& e : events_) n += e.name == name;
    return n;
  }

  // Waits until `count` events have arrived or `limit` has passed; returns them all.
  std::vector<Event> wait_for(std::size_t count, std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable arrived_;
  std::vector<Event> events_;
};

}  // namespace zelk::testing
