#pragma once
// The one UTF-8 decoder, and checks of outside text: overlong forms, surrogates and values
// past U+10FFFF count as faults, as every JSON reader and writer of the program sees them.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zelk {

// One code point read at `at` (which must lie inside the text): its value and its length in
// bytes, or length 0 when the bytes there do not start a well-formed UTF-8 sequence.
struct CodePoint {
  char32_t value;
  std::size_t length;
};
CodePoint decode_utf8(std::string_view text, std::size_t at);

// Where the first byte that breaks UTF-8 stands, if any.
std::optional<std::size_t> invalid_utf8_at(std::string_view text);

inline bool is_valid_utf8(std::string_view text) { return !invalid_utf8_at(text).has_value(); }

}  // namespace zelk
