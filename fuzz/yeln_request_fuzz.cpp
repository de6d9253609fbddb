// The proxy's request reading on any bytes: the HTTP/1 head and body as the server parses
// them, the framing check, the gate (encoding, body, path) and the forwarded request. It
// never crashes, and whatever is let through is forwarded under the upstream's prefix,
// with no dot segment left, no framing or hop-by-hop field of the harness's and no
// x-yeln-* field.
#include "yeln/forward.hpp"
#include "yeln/gate.hpp"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/parser.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace zelk::yeln;
namespace http = boost::beast::http;

void check_forwarded(const Request& forwarded) {
  std::string_view target = forwarded.target();
  if (!target.starts_with("/mcp/") && target != "/mcp") std::abort();
  std::string_view path = target.substr(0, target.find('?'));
  for (std::size_t at = 0; (at = path.find('/', at)) != std::string_view::npos; ++at) {
    std::string_view rest = path.substr(at + 1);
    std::string segment(rest.substr(0, rest.find('/')));
    for (auto at_escape = segment.find("%2"); at_escape != std::string::npos;
         at_escape = segment.find("%2", at_escape)) {
      if (at_escape + 2 < segment.size() && (segment[at_escape + 2] | 0x20) == 'e') {
        segment.replace(at_escape, 3, ".");
      } else {
        ++at_escape;
      }
    }
    if (segment == "." || segment == "..") std::abort();
  }
  for (const auto& field : forwarded) {
    std::string_view name = field.name_string();
    if (name.size() >= 7 && boost::beast::iequals(name.substr(0, 7), "x-yeln-")) std::abort();
    switch (field.name()) {
      case http::field::transfer_encoding:
      case http::field::connection:
      case http::field::te:
      case http::field::upgrade:
      case http::field::proxy_authorization:
        std::abort();
      default:
        break;
    }
  }
  if (forwarded.count(http::field::host) != 1 || forwarded[http::field::host] != "127.0.0.1:8") {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  http::request_parser<http::string_body> parser;
  parser.eager(true);
  parser.header_limit(8 * 1024);
  parser.body_limit(64 * 1024);
  boost::system::error_code ec;
  parser.put(boost::asio::buffer(data, size), ec);
  if (!parser.is_header_done()) return 0;
  if (head_fault(parser.get())) return 0;
  if (!parser.is_done()) return 0;
  Request request = parser.release();

  auto gate = read_at_gate(request);
  if (!gate) {
    if (!gate.error().text.starts_with("Refused: ")) std::abort();
    return 0;
  }
  if (!gate->path) return 0;                   // answered 502 after the evaluation
  if (gate->uri != *gate->path) std::abort();  // the daemon hears what is forwarded
  auto forward = build_forward("http://127.0.0.1:8/mcp", request, *gate->path);
  if (!forward) return 0;
  if (forward->connect_host != "127.0.0.1" || forward->port != "8") std::abort();
  check_forwarded(forward->request);
  return 0;
}
