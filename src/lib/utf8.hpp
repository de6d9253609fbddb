#pragma once
// UTF-8 checks of outside text: overlong forms, surrogates and values past U+10FFFF count as
// faults, as every JSON reader and writer of the program sees them.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelk {

// Where the first byte that breaks UTF-8 stands, if any.
std::optional<std::size_t> invalid_utf8_at(std::string_view text);

inline bool is_valid_utf8(std::string_view text) { return !invalid_utf8_at(text).has_value(); }

}  // namespace zelk
