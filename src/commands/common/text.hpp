#pragma once
// The text helpers the seeded files use: YAML quoting, Unicode lower-casing and trimming, role
// slugs, valid UTF-8, joined lines. All pure, apart from the random source passed in.
#include "commands/common/seams.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zelk::common {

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

// Lines joined by line feeds, with no line feed after the last.
std::string join_lines(const std::vector<std::string>& lines);

}  // namespace zelk::common
