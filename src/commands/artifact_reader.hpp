#pragma once
#include "commands/command_body.hpp"

#include <string>

namespace zelk::commands {

// artifacts/get: body {"path": "artifacts/..."}; answers {content, contentType, name, path}.
CommandTask read_artifact(App& app, RequestBody body);

// The same for a given session directory, without the state. `beneath_fallback` forces the
// per-component open used where the kernel has no openat2.
Result<Json> read_artifact_in(const std::string& session_dir, const RequestBody& body,
                              bool beneath_fallback = false);

}  // namespace zelk::commands
