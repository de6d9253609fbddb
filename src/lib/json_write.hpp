#pragma once
// Compact JSON text of a value, byte for byte what nlohmann's dump(-1, ' ', false,
// error_handler_t::replace) writes (members in the map's byte order of their names, text as
// UTF-8 with only the quotation mark, the backslash and control characters escaped, bytes
// that are not UTF-8 replaced by U+FFFD), but several times faster on long texts: runs of
// plain characters are copied whole and the output grows in one buffer.
#include <nlohmann/json.hpp>

#include <string>

namespace zelk {

// Appends the value's text to `out`.
void append_json(std::string& out, const nlohmann::json& value);

std::string write_json(const nlohmann::json& value);

}  // namespace zelk
