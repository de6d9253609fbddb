#pragma once
// The project's `.zelk/session-meta.json`: written at onboarding, read by the project list
// and the credential store.
#include "commands/common/json_print.hpp"
#include "commands/common/seams.hpp"
#include "commands/onboarding/config.hpp"

#include <optional>
#include <string>

namespace zelk::onboarding {

using common::Json;
using common::Seams;

std::string session_meta_path(const std::string& session_dir);
// The parsed object, or none when the file is missing, unreadable, not JSON or no object.
std::optional<Json> read_session_meta(const std::string& session_dir);
// The metadata onboarding writes, `created_at` being the moment of that step.
Json session_meta(const OnboardConfig& config, const std::string& created_at);

// The texts of a JSON array, in order; anything else gives none.
std::vector<std::string> string_elements(const Json* array);

// A compact form of the clock's time for the names of set-aside files.
std::string aside_stamp(const Seams& seams);

}  // namespace zelk::onboarding
