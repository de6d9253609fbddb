#pragma once
// The one piece of state the page commands, the background tasks and the project switch
// share: four fields, each behind its own asynchronous lock.
#include "daemon/child_process.hpp"
#include "lib/async_mutex.hpp"
#include "yeln/yeln_handle.hpp"

#include <optional>
#include <string>

namespace zelk {

struct AppState {
  explicit AppState(std::string initial_session_dir) : session_dir(std::move(initial_session_dir)) {}

  Guarded<std::string> session_dir;
  Guarded<std::optional<daemon::ChildProcess>> daemon;
  Guarded<std::optional<yeln::YelnHandle>> yeln_handle;
  Guarded<std::optional<std::string>> resource_dir;
};

}  // namespace zelk
