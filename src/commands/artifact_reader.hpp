#pragma once
#include "commands/command_body.hpp"
#include "commands/common/seams.hpp"

#include <cstddef>
#include <string>

namespace zelk::commands {

// artifacts/get: body {"path": "artifacts/..."}; answers {content, contentType, name, path}.
CommandTask read_artifact(App& app, RequestBody body);

// Far above any deliverable: a larger file is refused before it is read.
inline constexpr std::size_t kArtifactLimit = std::size_t{64} << 20;

// The same for a given session directory, without the state. Never serves what lies in the
// session's own `.zelk` folder or a credential file of the session or of the home (`seams`
// tell where the home's are), whatever link leads there: those are refused as outside the
// artifacts folder.
Result<Json> read_artifact_in(const common::Seams& seams, const std::string& session_dir, const RequestBody& body);

}  // namespace zelk::commands
