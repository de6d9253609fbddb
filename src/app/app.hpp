#pragma once
// The application handle every command and task is given: the worker pool, the state,
// where events go, the timings, and the folder searched for development daemons.
#include "app/app_state.hpp"
#include "lib/event_sink.hpp"
#include "lib/timings.hpp"

#include <boost/asio/any_io_executor.hpp>

#include <string>

namespace zelk {

struct App {
  boost::asio::any_io_executor executor;
  AppState& state;
  EventSink& events;
  Timings timings{};
  std::string build_source_dir = ZELK_BUILD_SOURCE_DIR;
};

}  // namespace zelk
