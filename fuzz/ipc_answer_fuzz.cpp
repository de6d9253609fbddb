// The daemon's answer line, as the daemon client decodes it: any bytes give the result or
// one of the client's error texts, and a result written out reads back as the same value.
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"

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
  // What the page or the poller would send on: it serialises and reads back unchanged.
  auto again = zelk::read_json(decoded->dump());
  if (!again || *again != *decoded) std::abort();
  return 0;
}
