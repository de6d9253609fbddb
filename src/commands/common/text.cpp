/*
 * Prepares typed text for storage: quoting for YAML, lower-casing, slugs, trimming and repair of
 * invalid UTF-8. The functions share one loop, which decodes a code point, handles it and moves on
 * by its length, or by one byte where decoding fails. Slugs are built on the lowered text, and a
 * role slug with nothing left falls back on random digits.
 */
#include "commands/common/text.hpp"

#include "commands/common/ids.hpp"
#include "lib/utf8.hpp"

#include <locale.h>
#include <clocale>
#include <cwctype>

namespace zelk::common {
namespace {

// Splits the value into groups of six bits from the low end, with the lead byte telling the
// length: U+00E9 becomes 0xC3 0xA9.
void encode(char32_t value, std::string& out) {
  if (value < 0x80) {
    out += static_cast<char>(value);
  } else if (value < 0x800) {
    out += static_cast<char>(0xC0 | (value >> 6));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else if (value < 0x10000) {
    out += static_cast<char>(0xE0 | (value >> 12));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (value >> 18));
    out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (value & 0x3F));
  }
}

// Built on first use and never freed; the C locale stands in where C.UTF-8 cannot be made.
locale_t utf8_locale() {
  static locale_t locale = [] {
    locale_t made = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return made ? made : ::newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  }();
  return locale;
}

// Maps one code point to one, so a lower case that needs several characters cannot be produced.
char32_t lower_code_point(char32_t value) {
  if (value < 0x80) return (value >= 'A' && value <= 'Z') ? value + 32 : value;
  return static_cast<char32_t>(::towlower_l(static_cast<wint_t>(value), utf8_locale()));
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Escapes are used where a character would end the quoted text, break the line or be invisible;
// other code points are copied as their original bytes.
std::string yaml_quote(std::string_view text) {
  std::string out = "\"";
  out.reserve(text.size() + 2);
  for (std::size_t at = 0; at < text.size();) {
    CodePoint cp = decode_utf8(text, at);
    if (cp.length == 0) {  // not UTF-8: keep the byte, as the text had it
      out += text[at++];
      continue;
    }
    char32_t c = cp.value;
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\0':
        out += "\\0";
        break;
      case 0x07:
        out += "\\a";
        break;
      case 0x08:
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case 0x0B:
        out += "\\v";
        break;
      case 0x0C:
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case 0x1B:
        out += "\\e";
        break;
      case 0x2028:
        out += "\\L";
        break;
      case 0x2029:
        out += "\\P";
        break;
      case 0xFEFF:
        out += "\\uFEFF";
        break;
      default:
        // The remaining control characters fit two hex digits: U+0085 becomes \x85, four
        // characters and the closing NUL, within the buffer of 8.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
          out += escape;
        } else {
          out.append(text.substr(at, cp.length));
        }
    }
    at += cp.length;
  }
  out += '"';
  return out;
}

std::string lower_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    CodePoint cp = decode_utf8(text, at);
    if (cp.length == 0) {
      out += text[at++];
      continue;
    }
    encode(lower_code_point(cp.value), out);
    at += cp.length;
  }
  return out;
}

// Only the plain space is replaced, one underscore for each: "Team Lead" gives "team_lead".
// Punctuation, tabs and other letters stay.
std::string to_slug(std::string_view text) {
  std::string out = lower_text(text);
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

// Each run of characters other than a-z and 0-9 becomes one dash, with none at the start or end.
// "Café" with "X" is lowered to "café-x"; the é gives a dash, the dash after it adds no second
// one, and the result is "caf-x".
std::string make_role_slug(const Seams& seams, std::string_view title, std::string_view initials) {
  std::string joined(title);
  joined += '-';
  joined += initials;
  // Lowering must come first, since the test below accepts only lower-case letters and would turn
  // capitals into dashes.
  std::string lowered = lower_text(joined);
  std::string slug;
  auto alnum = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  for (std::size_t at = 0; at < lowered.size();) {
    CodePoint cp = decode_utf8(lowered, at);
    std::size_t step = cp.length == 0 ? 1 : cp.length;
    unsigned char c = static_cast<unsigned char>(lowered[at]);
    if (cp.length == 1 && alnum(c)) {
      slug += static_cast<char>(c);
    } else if (!slug.empty() && slug.back() != '-') {
      slug += '-';
    }
    at += step;
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  // Reached when title and initials hold no usable letter or digit, so the slug is never empty.
  // This is the only case that draws on the random source.
  if (slug.empty()) slug = "role-" + uuid_simple(seams).substr(0, 8);
  return slug;
}

// Strips any number of brackets at both ends, so "[[PM]]" gives "PM" and "[]" gives nothing;
// brackets inside stay. The result points into the caller's text.
std::string_view bare_role_code(std::string_view code) {
  auto bracket = [](char c) { return c == '[' || c == ']'; };
  while (!code.empty() && bracket(code.front())) code.remove_prefix(1);
  while (!code.empty() && bracket(code.back())) code.remove_suffix(1);
  return code;
}

std::string_view trim_text(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size()) {
    CodePoint cp = decode_utf8(text, begin);
    if (cp.length == 0 || !is_white_space(cp.value)) break;
    begin += cp.length;
  }
  std::size_t end = text.size();
  while (end > begin) {
    // Finds the start of the last code point by stepping back over continuation bytes: the three
    // bytes of U+3000 are tested and dropped together.
    std::size_t start = end - 1;
    while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    CodePoint cp = decode_utf8(text, start);
    if (cp.length != end - start || !is_white_space(cp.value)) break;
    end = start;
  }
  return text.substr(begin, end - begin);
}

std::string to_valid_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    CodePoint cp = decode_utf8(text, at);
    if (cp.length == 0) {
      // U+FFFD, once for each byte that fails to decode. One bad byte grows to three, so the
      // result can be longer than the input.
      out += "\xEF\xBF\xBD";
      ++at;
      continue;
    }
    out.append(text.substr(at, cp.length));
    at += cp.length;
  }
  return out;
}

// The line feed goes between lines only: "a" and "b" give "a\nb", and an empty list gives an empty
// text.
std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace zelk::common
