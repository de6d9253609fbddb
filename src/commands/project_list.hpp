#pragma once
// The projects on this machine, rebuilt from the register and the project folders on
// every call; nothing is written.
#include "commands/common/json_print.hpp"
#include "commands/common/seams.hpp"
#include "lib/result.hpp"

#include <string>

namespace zelk::commands {

using common::Seams;
using Json = nlohmann::json;

// "project_" and the first 12 hex digits of the SHA-256 of the path text.
std::string project_id(const std::string& path);
// `leadership` to topology: chief_of_staff, mesh, captain or department.
std::string_view project_topology(const Json* leadership);
// Sub-folders of `<path>/roles`, links not followed.
std::size_t team_size(const std::string& path);

// {"currentPath", "projects"}, newest first; fails only without a home directory.
Result<Json> list_sessions_on(const Seams& seams, const std::string& current_path);

}  // namespace zelk::commands
