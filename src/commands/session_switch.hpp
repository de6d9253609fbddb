#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

// session/switch: body {"session_path": text}. Stops Yeln, restarts the daemon for the new
// directory, waits for its socket, then makes the directory current. Answers
// {"ok": true, "sessionPath": <as given>}.
CommandTask switch_session(App& app, RequestBody body);

}  // namespace zelk::commands
