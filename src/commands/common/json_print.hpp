#pragma once
// JSON as the seeded files and the stores print it.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelk::common {

using Json = nlohmann::json;

// Two-space pretty JSON without a final line feed, members in byte order of their names.
std::string pretty_json(const Json& value);
// The length of pretty_json(value), counted without writing it (the indentation of a deep
// value grows with the square of its depth).
std::size_t pretty_json_size(const Json& value);
Json json_string_array(const std::vector<std::string>& texts);
Json json_optional_string(const std::optional<std::string>& text);

}  // namespace zelk::common
