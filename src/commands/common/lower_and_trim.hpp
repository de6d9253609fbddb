#pragma once
// Unicode lower-casing and trimming, for texts people type (titles, names, keys and values).
#include <string>
#include <string_view>

namespace zelk::common {

// Unicode lower-casing, code point by code point; invalid bytes are kept as they are.
std::string lower_text(std::string_view text);
// White space (ASCII and Unicode) trimmed at both ends.
std::string_view trim_text(std::string_view text);

}  // namespace zelk::common
