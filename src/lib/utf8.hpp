#pragma once
// The one UTF-8 decoder, and checks of outside text: overlong forms, surrogates and values
// past U+10FFFF count as faults, as every JSON reader and writer of the program sees them.
// Beside it the encoder of one code point and the repair of text that is not UTF-8.
#include <cstddef>
#include <optional>
#include <string>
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

// Where decode_utf8 finds no code point at `at`: how many bytes there begin a well-formed
// sequence that is cut short or broken off (the maximal subpart, 1 to 3 bytes; 1 for a byte
// that begins none).
std::size_t ill_formed_length(std::string_view text, std::size_t at);

// The code point's bytes appended to `out` (the value must be a Unicode scalar value).
void append_utf8(char32_t value, std::string& out);

// How to_valid_utf8 replaces what is not UTF-8: one U+FFFD for each byte, or one for each
// maximal subpart (a sequence cut short is one replacement, as browsers read it).
enum class Utf8Repair { EachByte, MaximalSubpart };

// The text with what is not UTF-8 replaced by U+FFFD; well-formed sequences are kept.
std::string to_valid_utf8(std::string_view text, Utf8Repair repair);

}  // namespace zelk
