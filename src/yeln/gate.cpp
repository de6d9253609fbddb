#include "yeln/gate.hpp"

#include "yeln/dot_segments.hpp"
#include "yeln/field_lists.hpp"
#include "yeln/forward.hpp"

#include <boost/beast/core/string.hpp>

namespace zelk::yeln {

namespace http = boost::beast::http;

namespace {

std::string_view trimmed(std::string_view text) {
  auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

Refusal bad_framing(std::string text) { return Refusal{http::status::bad_request, "framing", std::move(text)}; }

// The first coding named by the Content-Encoding fields that is not identity.
std::optional<std::string> encoding_of(const Request& request) {
  for (std::string_view coding : list_elements(request, http::field::content_encoding)) {
    if (!boost::beast::iequals(coding, "identity")) return std::string(coding);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> head_fault(const Request& head) {
  for (const auto& field : head) {
    if (auto framing = framing_field_alias(field.name_string())) {
      return bad_framing("Refused: the field " + std::string(field.name_string()) + " reads as " +
                         std::string(*framing) + " where \"_\" stands for \"-\"");
    }
  }
  auto [coding, end] = head.equal_range(http::field::transfer_encoding);
  if (coding == end) return std::nullopt;
  if (head.version() < 11) return bad_framing("Refused: Transfer-Encoding in an HTTP/1.0 request");
  if (head.find(http::field::content_length) != head.end()) {
    return bad_framing("Refused: Transfer-Encoding together with Content-Length");
  }
  if (std::next(coding) != end || !boost::beast::iequals(trimmed(coding->value()), "chunked")) {
    return bad_framing("Refused: Transfer-Encoding must be exactly \"chunked\"");
  }
  return std::nullopt;
}

Refusal body_too_large(std::size_t limit) {
  return Refusal{http::status::payload_too_large, "body-size",
                 "Refused: the request body is larger than " + std::to_string(limit) + " bytes"};
}

std::expected<GateReading, Refusal> read_at_gate(const Request& request) {
  if (auto coding = encoding_of(request)) {
    return std::unexpected(
        Refusal{http::status::unsupported_media_type, "content-encoding",
                "Refused: Content-Encoding " + *coding + " is not accepted; send the body unencoded"});
  }
  auto classification = classify(request.body());
  if (!classification) {
    return std::unexpected(Refusal{http::status::bad_request, "unreadable-body", std::move(classification.error())});
  }
  GateReading reading{std::move(*classification), forward_path(request.method(), request.target()),
                      std::string(request.target())};
  if (reading.path) {
    auto resolved = resolve_dot_segments(*reading.path);
    if (!resolved) {
      return std::unexpected(Refusal{http::status::bad_request, "path",
                                     "Refused: the path hides a dot segment behind an encoded "
                                     "separator"});
    }
    reading.path = *resolved;
    reading.uri = *resolved;
  }
  return reading;
}

}  // namespace zelk::yeln
