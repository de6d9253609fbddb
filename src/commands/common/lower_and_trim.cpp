/*
 * Lower-cases and trims UTF-8 text by decoding one code point at a time. A decoded length of 0
 * marks a byte that is not valid UTF-8: lowering copies it, trimming stops at it.
 */
#include "commands/common/lower_and_trim.hpp"

#include "lib/utf8.hpp"

#include <locale.h>
#include <clocale>
#include <cwctype>

namespace zelk::common {
namespace {

// Made once and kept for the life of the process, so results do not depend on the locale the
// program has set. ASCII letters do not need it, as lower_code_point handles them itself.
locale_t utf8_locale() {
  static locale_t locale = [] {
    locale_t made = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return made ? made : ::newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

char32_t lower_code_point(char32_t value) {
  if (value < 0x80) return (value >= 'A' && value <= 'Z') ? value + 32 : value;
  return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(value), utf8_locale()));
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

std::string lower_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    CodePoint cp = decode_utf8(text, at);
    if (cp.length == 0) {
      out += text[at++];
      continue;
    }
    append_utf8(lower_code_point(cp.value), out);
    at += cp.length;
  }
  return out;
}

// The result points into the caller's text and must not outlive it.
std::string_view trim_text(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    CodePoint cp = decode_utf8(text, begin);
    if (cp.length == 0 || !is_white_space(cp.value)) break;
    begin += cp.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    CodePoint cp = decode_utf8(text, start);
    // A length that does not reach exactly to `end` means broken bytes at the tail, which are
    // kept.
    if (cp.length != end - start || !is_white_space(cp.value)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

}  // namespace zelk::common
