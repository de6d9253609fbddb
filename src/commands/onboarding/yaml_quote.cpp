/*
 * Builds a double-quoted YAML scalar by walking the text one decoded character at a time.
 * Characters that need it become escapes, the others are copied with their original bytes, and
 * undecodable bytes pass through singly.
 */
#include "commands/onboarding/yaml_quote.hpp"

#include "lib/utf8.hpp"

#include <cstdio>

namespace zelk::onboarding {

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
        // Covers DEL and the C1 range as well: U+0085, a line break to some YAML readers, becomes
        // `\x85`.
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
          out += escape;
        } else {
          // Copied from the source, so a multi-byte character keeps its bytes without being
          // encoded again.
          out.append(text.substr(at, cp.length));
        }
    }
    at += cp.length;
  }
  out += '"';
  return out;
}

}  // namespace zelk::onboarding
