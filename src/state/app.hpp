#pragma once
// The application handle every command and task is given: the worker pool, the poller's
// own thread, the state, where events go, the timings, and the folder searched for
// development daemons.
#include "lib/event_sink.hpp"
#include "lib/timings.hpp"
#include "state/app_state.hpp"

#include <boost/asio/any_io_executor.hpp>

#include <string>

namespace zelk {

struct App {
  boost::asio::any_io_executor executor;
  AppState& state;
  EventSink& events;
  // The poller's snapshots run here, one thread of their own; when empty, on a strand of
  // the caller's executor.
  boost::asio::any_io_executor poll_executor{};
  Timings timings{};
  std::string build_source_dir = ZELK_BUILD_SOURCE_DIR;
};

}  // namespace zelk
