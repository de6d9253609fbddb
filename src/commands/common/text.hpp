#pragma once
// Small text and identifier helpers every seeded file depends on. All pure, apart from
// the random source passed in.
#include "commands/common/seams.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::files {

using Json = nlohmann::json;

// `YYYY-MM-DDTHH:MM:SSZ` for whole seconds since the epoch; before the epoch counts as 0.
std::string utc_timestamp(std::int64_t seconds);
// The clock's current time in that form.
std::string now_text(const Seams& seams);

// 64 lower-case hex digits of the SHA-256 digest of the bytes.
std::string sha256_hex(std::string_view text);

// A version-4 UUID from the random source, as its 32 lower-case hex digits.
std::string uuid_simple(const Seams& seams);
// `<prefix>_` and the first 16 hex digits of a fresh UUID.
std::string new_id(const Seams& seams, std::string_view prefix);

// A double-quoted YAML scalar. Backslash, double quote and line feed keep their escapes;
// every other control character (and the Unicode line separators) is escaped as well, so
// the scalar always stays on one line and reads back as the same text.
std::string yaml_quote(std::string_view text);

// Unicode lower-casing, code point by code point; invalid bytes are kept as they are.
std::string lower_text(std::string_view text);
// Lower-cased, spaces turned into underscores.
std::string to_slug(std::string_view text);
// `<title>-<initials>` reduced to lower-case ASCII letters, digits and single hyphens;
// `role-` and 8 random hex digits when nothing is left.
std::string make_role_slug(const Seams& seams, std::string_view title, std::string_view initials);
// The text without the square brackets at its two ends.
std::string_view bare_role_code(std::string_view code);
// White space (ASCII and Unicode) trimmed at both ends.
std::string_view trim_text(std::string_view text);

// Invalid byte sequences replaced by U+FFFD.
std::string to_valid_utf8(std::string_view text);

// Two-space pretty JSON without a final line feed, members in byte order of their names.
std::string pretty_json(const Json& value);
// The length of pretty_json(value), counted without writing it (the indentation of a deep
// value grows with the square of its depth).
std::size_t pretty_json_size(const Json& value);
// The same without any white space between tokens.
std::string compact_json(const Json& value);
Json json_string_array(const std::vector<std::string>& texts);
Json json_optional_string(const std::optional<std::string>& text);

// Lines joined by line feeds, with no line feed after the last.
std::string join_lines(const std::vector<std::string>& lines);

}  // namespace zelk::files
