// The daemon's answer line, as the daemon client decodes it: any bytes give the result or
// one of the client's error texts; a result is written as the library writes it and reads
// back as the same value, and taken as text it is that same writing.
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto decoded = zelk::ipc::decode_response(line, "req_0_0");
  // Taken as text, the same answer gives the writer's text of that result or the same error.
  auto as_text = zelk::ipc::decode_response_text(line, "req_0_0");
  if (as_text.has_value() != decoded.has_value()) std::abort();
  if (!decoded) {
    if (decoded.error().empty()) std::abort();  // every failure carries a text
    if (as_text.error() != decoded.error()) std::abort();
    return 0;
  }
  if (*as_text != zelk::write_json(*decoded)) std::abort();
  // What the page or the poller would send on: written byte for byte as the library would,
  // and read back unchanged.
  std::string text = zelk::write_json(*decoded);
  if (text != decoded->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) std::abort();
  auto again = zelk::read_json(text);
  if (!again || *again != *decoded) std::abort();
  return 0;
}
