#include "commands/session_list.hpp"

#include "commands/project_list.hpp"

namespace zelk::commands {

// The page's body is ignored; the current directory is copied and the lock released
// before the disk is read.
CommandTask list_sessions(App& app, RequestBody) {
  std::string current = co_await app.state.session_dir.copy();
  co_return list_sessions_on(common::system_seams(), current);
}

}  // namespace zelk::commands
