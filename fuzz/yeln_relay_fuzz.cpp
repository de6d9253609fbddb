// The proxy's relaying on any upstream answer: the first byte picks the request's method
// and whether the harness keeps its connection, the rest is what the upstream sends before
// it closes. The answer is read as the upstream client reads it, relayed, framed and laid
// out as the server writes it. It never crashes, and a client that reads those bytes by
// the rules of HTTP/1.1 message framing finds the answer's end exactly where its bytes end,
// or is told to wait for the close that follows them.
#include "yeln/answers.hpp"
#include "yeln/upstream_client.hpp"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>

#include <cctype>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zelk::yeln;
namespace http = boost::beast::http;

void require(bool holds) {
  if (!holds) std::abort();
}

// Feeds the parser what is left of the upstream's bytes, then the close when it still
// wants more; false when its message could not be read to the end.
bool feed(http::response_parser<http::string_body>& parser, std::string_view& rest) {
  boost::system::error_code ec;
  while (!parser.is_done()) {
    std::size_t used = parser.put(boost::asio::buffer(rest.data(), rest.size()), ec);
    rest.remove_prefix(used);
    if (ec == http::error::need_more && used > 0) continue;
    if (ec == http::error::need_more || (!ec && used == 0)) {
      parser.put_eof(ec);
      return !ec && parser.is_done();
    }
    if (ec) return false;
  }
  return true;
}

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view trim(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> list_of(const std::vector<std::string_view>& values) {
  std::vector<std::string> out;
  for (std::string_view value : values) {
    while (!value.empty()) {
      auto comma = value.find(',');
      std::string_view element = trim(value.substr(0, comma));
      value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
      if (!element.empty()) out.push_back(lower(element));
    }
  }
  return out;
}

// The client's side: the head up to its empty line, then the body delimited by the head
// alone (RFC 9112 section 6.3).
struct ClientView {
  unsigned status = 0;
  std::vector<std::string_view> lengths, codings, connection;
};

ClientView read_head(std::string_view head) {
  ClientView view;
  require(head.starts_with("HTTP/1.1 ") && head.size() >= 12);
  require(std::isdigit(static_cast<unsigned char>(head[9])) != 0);
  std::from_chars(head.data() + 9, head.data() + 12, view.status);
  std::size_t line = head.find("\r\n") + 2;
  while (line < head.size() - 2) {
    std::size_t end = head.find("\r\n", line);
    std::string_view field = head.substr(line, end - line);
    require(!field.empty() && field[0] != ' ' && field[0] != '\t');  // no folded line
    auto colon = field.find(':');
    require(colon != std::string_view::npos);
    std::string name = lower(field.substr(0, colon));
    std::string_view value = trim(field.substr(colon + 1));
    if (name == "content-length") view.lengths.push_back(value);
    if (name == "transfer-encoding") view.codings.push_back(value);
    if (name == "connection") view.connection.push_back(value);
    line = end + 2;
  }
  return view;
}

// One chunked body from the start of `bytes`; what it carried, or abort when it is not
// exactly one well-formed chunked body.
std::string read_chunks(std::string_view bytes) {
  std::string body;
  for (;;) {
    auto end = bytes.find("\r\n");
    require(end != std::string_view::npos && end > 0);
    std::size_t size = 0;
    auto [digits_end, ec] = std::from_chars(bytes.data(), bytes.data() + end, size, 16);
    require(ec == std::errc() && digits_end == bytes.data() + end);
    bytes.remove_prefix(end + 2);
    if (size == 0) break;
    require(bytes.size() >= size + 2 && bytes.substr(size, 2) == "\r\n");
    body += bytes.substr(0, size);
    bytes.remove_prefix(size + 2);
  }
  require(bytes == "\r\n");  // no trailer fields
  return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static constexpr http::verb kMethods[] = {http::verb::get, http::verb::post, http::verb::head, http::verb::put};
  http::verb method = kMethods[data[0] & 3];
  bool harness_keeps_alive = (data[0] & 4) == 0;
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

  UpstreamAnswer upstream;
  for (;;) {
    http::response_parser<http::string_body> parser;
    prepare_answer_parser(parser, method);
    // The body reader reserves a declared Content-Length up front, which the sanitizer's
    // allocator reports when it is out of reach (the proxy's allocation would throw, and
    // its connection end without an answer). Bodies here are a few KB: a longer declared
    // length is refused, and the answer counts as broken off.
    parser.body_limit(1024 * 1024);
    std::string_view before = rest;
    bool complete = feed(parser, rest);
    if (!parser.is_header_done()) return 0;                    // answered 502
    if (!is_http_status(parser.get().result_int())) return 0;  // answered 502
    if (is_interim(parser.get().result_int())) {
      // The interim head was read alone; the final answer follows it.
      if (!complete) return 0;
      require(rest.size() < before.size());
      continue;
    }
    upstream = answer_of(parser, complete);
    break;
  }

  Response answer = relay(std::move(upstream), "00000000-0000-4000-8000-000000000000");
  std::string carried = answer.body();
  frame_answer(answer, method, harness_keeps_alive, std::chrono::system_clock::time_point());
  WireAnswer wire = wire_answer(answer, method);
  require(wire.head.ends_with("\r\n\r\n"));
  require(wire.head.find("\r\n\r\n") == wire.head.size() - 4);
  std::string body_bytes = wire.before_body + std::string(wire.body) + std::string(wire.after_body);

  ClientView view = read_head(wire.head);
  require(view.status == answer.result_int() && view.status >= 100 && view.status <= 599);
  auto codings = list_of(view.codings);
  bool closes = false;
  for (const auto& option : list_of(view.connection)) closes = closes || option == "close";
  require(closes == !answer.keep_alive());  // the server closes after this answer
  if (!harness_keeps_alive) require(closes);

  bool no_body = method == http::verb::head || view.status < 200 || view.status == 204 || view.status == 304;
  if (view.status < 200 || view.status == 204) {
    require(view.lengths.empty() && view.codings.empty());
  }
  if (view.status < 200) require(closes);  // no protocol is switched to
  require(view.codings.empty() || view.lengths.empty());
  if (no_body) {
    require(body_bytes.empty());
  } else if (!view.codings.empty()) {
    if (!codings.empty() && codings.back() == "chunked") {
      require(read_chunks(body_bytes) == carried);
    } else {
      require(closes);
      require(body_bytes == carried);
    }
  } else {
    require(view.lengths.size() == 1);
    std::size_t length = 0;
    std::string_view text = view.lengths[0];
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), length);
    require(ec == std::errc() && end == text.data() + text.size());
    require(body_bytes.size() == length && body_bytes == carried);
  }
  return 0;
}
