// The proxy's body classifier on any bytes: it never crashes, never recurses over the
// body's depth, and either classifies the body or refuses it with a short text.
#include "yeln/classify.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  auto classification = zelk::yeln::classify(body);
  if (!classification) {
    // Refusals are the proxy's own short texts, whatever the body held.
    if (!classification.error().starts_with("Refused: ") || classification.error().size() > 200) {
      std::abort();
    }
    return 0;
  }
  if (body.empty() && *classification != zelk::yeln::Classification{"unknown", "empty"}) {
    std::abort();
  }
  // A target is text the body carried (or a fixed word), so it is never longer than it.
  if (classification->action_target.size() > std::max<std::size_t>(body.size(), 7)) std::abort();
  return 0;
}
