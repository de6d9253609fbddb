// A message posted by the page over the bridge: refused, or a call whose arguments are read
// whole or answered with the refusal of the one that could not be read.
#include "shell/logic/bridge_protocol.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto call = zelk::shell::logic::parse_bridge_message(text, "0123456789abcdef0123456789abcdef");
  if (call) {
    if (call->cmd.empty() || !call->args.is_object()) std::abort();
    if (call->refusal && !call->refusal->starts_with("invalid args `")) std::abort();
    (void)call->args.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return 0;
}
