// The daemon's answer line, as the daemon client decodes it: any bytes give the result or
// one of the client's error texts; a result is written as the library writes it and reads
// back as the same value.
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view line(reinterpret_cast<const char*>(data), size);
  auto decoded = zelk::ipc::decode_response(line, "req_0_0");
  if (!decoded) {
    if (decoded.error().empty()) std::abort();  // every failure carries a text
    return 0;
  }
  // What the page or the poller would send on: written byte for byte as the library would,
  // and read back unchanged.
  std::string text = zelk::write_json(*decoded);
  if (text != decoded->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) std::abort();
  auto again = zelk::read_json(text);
  if (!again || *again != *decoded) std::abort();
  return 0;
}
