#pragma once
// The one reader of JSON text that comes from outside the process: the daemon's answers, the
// page's command arguments, the files we read back. It never builds a value nested deeper than
// `kJsonDepthLimit` containers, so nothing that later walks a value (copies, comparisons,
// writers) goes deeper than that, and it reads without recursing over the input's depth.
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk {

// Far beyond any real record; a value nested deeper is refused whole.
inline constexpr std::size_t kJsonDepthLimit = 512;

// A member name met twice in one object; the value read keeps the last one.
struct RepeatedMember {
  std::size_t depth;  // 1: a member of the outermost object
  std::string_view name;
  std::string_view outer;  // the member whose value the object is; empty when there is none
};

struct JsonReadOptions {
  std::size_t max_depth = kJsonDepthLimit;
  // Told of every repeated member name, in the order met.
  std::function<void(const RepeatedMember&)> on_repeated;
};

// Exactly one JSON value, white space around it allowed. The error is the reader's
// description with the byte where it stopped, e.g. "syntax error at byte 7" or
// "nesting deeper than 512 levels at byte 600".
Result<nlohmann::json> read_json(std::string_view text, const JsonReadOptions& options = {});

// A member of the outermost object whose value is written instead of built.
struct WrittenMember {
  std::string_view name;
  std::string* text;
};

// read_json, but the value of the outermost object's member `member.name` is not built: the
// value read holds null in its place, and `*member.text` that member's text as write_json
// would write its value (of a repeated member, the last one's). `*member.text` is left as it
// was when the text has no such member.
Result<nlohmann::json> read_json_writing(std::string_view text, const JsonReadOptions& options,
                                         const WrittenMember& member);

// The text of the one JSON value in `text` as write_json(read_json(text)) writes it, or
// read_json's error, without building the value.
Result<std::string> rewrite_json(std::string_view text);

// Whether a read_json error is the nesting limit's.
bool is_too_deep(std::string_view read_error);

// The members of a JSON object as unread text, in the order written, without reading the
// values (so at any depth and without recursing): for answering a message whose whole text
// is refused. None when the text is not one object of members.
using RawMembers = std::vector<std::pair<std::string, std::string_view>>;
std::optional<RawMembers> object_members_raw(std::string_view text);

}  // namespace zelk
