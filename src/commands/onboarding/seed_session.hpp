#pragma once
// The body of `onboard`: writes a project's whole session tree into the session directory,
// stores the wizard's provider keys, registers the project and answers with the counts.
#include "commands/common/json_print.hpp"
#include "commands/common/seams.hpp"
#include "commands/onboarding/config.hpp"
#include "lib/result.hpp"

#include <string>
#include <vector>

namespace zelk::onboarding {

using common::Json;
using common::Seams;

// Folders 1-15 of the skeleton, then `.zelk/acp` and its four subfolders, in order.
extern const std::vector<std::string_view> kSkeletonFolders;
extern const std::vector<std::string_view> kAcpSubfolders;
extern const std::vector<std::string_view> kProtocolLogs;

std::string zelk_yaml(const OnboardConfig& config);

// Whether some element of the register is an object whose `path` is exactly `path`.
bool sessions_contains_path(const Json& sessions, const std::string& path);
// Appends the session to `<home>/.zelk/sessions.json` unless it is there already.
Result<void> register_project(const Seams& seams, const std::string& session_dir);

Json onboard_result(const OnboardConfig& config, const std::string& session_dir);

Result<Json> seed_session(const Seams& seams, const std::string& session_dir, const OnboardConfig& config);

}  // namespace zelk::onboarding
