#pragma once
// The quoting of every text the seeded YAML files hold.
#include <string>
#include <string_view>

namespace zelk::onboarding {

// A double-quoted YAML scalar. Backslash, double quote and line feed keep their escapes;
// every other control character (and the Unicode line separators) is escaped as well, so
// the scalar always stays on one line and reads back as the same text.
std::string yaml_quote(std::string_view text);

}  // namespace zelk::onboarding
