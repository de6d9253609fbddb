#pragma once
// Which project the application opens at start-up.
#include <string>

namespace zelk {

// The newest project of <home>/.zelk/sessions.json whose folder still holds zelk.yaml, or
// <home>/.zelk when there is none. Reads the disk; never fails and reports nothing.
std::string choose_session_dir(const std::string& home);

}  // namespace zelk
