#pragma once
#include "commands/command_body.hpp"

#include <string>

namespace zelk::commands {

// artifacts/get: body {"path": "artifacts/..."}; answers {content, contentType, name, path}.
CommandTask read_artifact(App& app, RequestBody body);

// The same for a given session directory, without the state.
Result<Json> read_artifact_in(const std::string& session_dir, const RequestBody& body);

}  // namespace zelk::commands
