#pragma once
// A daemon answer's result as JSON text, without building the value: the poller splices the
// texts into the update it sends, so a large answer is read once and copied once.
#include "lib/result.hpp"

#include <string>
#include <string_view>

namespace zelk::broadcast {

// The same outcome as ipc::decode_response(line, id): on success the result's JSON text
// (its bytes as the daemon wrote them when they are one well-formed value the reader takes as
// it stands, else the value as the reader reads it, written again); on failure the same text.
Result<std::string> result_text(std::string_view line, std::string_view id);

// Whether `text` is exactly one JSON value that the program's reader takes as it is written
// (nothing out of range, nesting within its limit). White space around it is allowed.
bool is_plain_json(std::string_view text);

}  // namespace zelk::broadcast
