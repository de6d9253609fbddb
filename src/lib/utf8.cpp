#include "lib/utf8.hpp"

#include <cstdint>
#include <cstring>

namespace zelk {

CodePoint decode_utf8(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return {0, 0};
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return {0, 0};
    value = (value << 6) | (next & 0x3F);
  }
  bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  if (overlong || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
  return {value, length};
}

std::optional<std::size_t> invalid_utf8_at(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Plain ASCII, the common case, eight bytes at a time.
    std::uint64_t word;
    if (i + sizeof word <= text.size()) {
      std::memcpy(&word, text.data() + i, sizeof word);
      if ((word & 0x8080808080808080ull) == 0) {
        i += sizeof word;
        continue;
      }
    }
    CodePoint cp = decode_utf8(text, i);
    if (cp.length == 0) return i;
    i += cp.length;
  }
  return std::nullopt;
}

std::size_t ill_formed_length(std::string_view text, std::size_t at) {
  // Each longer run of the bytes at `at` is completed with continuation bytes and given to the
  // decoder: the subpart ends before the first byte that no well-formed sequence holds there.
  auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead > 0xF4 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 1;
  std::size_t kept = 1;
  for (std::size_t run = 2; run < length && at + run <= text.size(); ++run) {
    char completed[4];
    for (std::size_t i = 0; i < length; ++i) completed[i] = i < run ? text[at + i] : '\x80';
    if (decode_utf8(std::string_view(completed, length), 0).length == 0) break;
    kept = run;
  }
  return kept;
}

void append_utf8(char32_t value, std::string& out) {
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

std::string to_valid_utf8(std::string_view text, Utf8Repair repair) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    CodePoint cp = decode_utf8(text, at);
    if (cp.length == 0) {
      out += "\xEF\xBF\xBD";
      at += repair == Utf8Repair::MaximalSubpart ? ill_formed_length(text, at) : 1;
      continue;
    }
    out.append(text.substr(at, cp.length));
    at += cp.length;
  }
  return out;
}

}  // namespace zelk
