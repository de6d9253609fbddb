#pragma once
// The user's home directory, as start-up and the credential store see it, and the strict
// form that onboarding and the project list use.
#include "lib/result.hpp"

#include <string>

namespace zelk {

// HOME when it is set; else the current user's entry in the user database; else ".".
std::string resolve_home();

// HOME when it is set and not empty; else the user database; else
// "Cannot resolve home directory".
Result<std::string> resolve_home_strict();

}  // namespace zelk
