// The proxy's body classifier on any bytes: it never crashes, never recurses over the
// body's depth, and either classifies the body or refuses it with a short text. A body it
// reads as JSON (an object or an array) is exactly one JSON value with nothing but white
// space after it, as a second, independent reader finds, and that value written out again
// is judged the same: what the gate judged is all an upstream can read.
#include "lib/json_read.hpp"
#include "yeln/classify.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using zelk::yeln::Classification;

void require(bool holds) {
  if (!holds) std::abort();
}

// The body without its byte-order mark, when its first character after white space opens
// an object or an array.
bool json_shaped(std::string_view& text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  auto first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (text[first] == '{' || text[first] == '[');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  auto classification = zelk::yeln::classify(body);
  if (!classification) {
    // Refusals are the proxy's own short texts, whatever the body held.
    require(classification.error().starts_with("Refused: ") && classification.error().size() <= 200);
    return 0;
  }
  if (body.empty()) require(*classification == Classification{"unknown", "empty"});
  // A target is text the body carried (or a fixed word), so it is never longer than it.
  require(classification->action_target.size() <= std::max<std::size_t>(body.size(), 7));

  std::string_view text = body;
  if (!json_shaped(text)) return 0;
  zelk::JsonReadOptions options;
  options.max_depth = 2 * zelk::yeln::kMaxBodyDepth;  // the classifier reads no deeper than its limit
  // The whole text, white space alone allowed after the value.
  auto value = zelk::read_json(text, options);
  // The second reader refuses a number past a double's range, which the gate reads as
  // infinity; numbers play no part in what the gate judges.
  if (!value && value.error().starts_with("number out of range")) return 0;
  require(value.has_value());
  auto again = zelk::yeln::classify(value->dump());
  require(again.has_value() && *again == *classification);
  return 0;
}
