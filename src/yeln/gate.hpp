#pragma once
// What the proxy refuses itself, before the daemon is asked: a request whose framing is
// ambiguous, a body it cannot judge, an encoded body, a path that could leave the
// upstream's prefix. Whatever it lets through is judged as it will be forwarded.
#include "lib/result.hpp"
#include "yeln/classify.hpp"
#include "yeln/http_types.hpp"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>

namespace zelk::yeln {

// A refusal: the status, the x-yeln-reason word and the short text of the answer.
struct Refusal {
  boost::beast::http::status status;
  std::string reason;
  std::string text;
};

// A request head whose body cannot be delimited without doubt: Transfer-Encoding other
// than exactly "chunked", next to a Content-Length, or in an HTTP/1.0 request; or a field
// that an upstream may read as a framing or routing field (see framing_field_alias).
// Answered 400 before the body is read; the connection closes after it.
std::optional<Refusal> head_fault(const Request& head);

// 413 for a request body over `limit` bytes.
Refusal body_too_large(std::size_t limit);

// What the gate read of a request it lets through.
struct GateReading {
  Classification classification;
  // What is appended to the upstream (dot segments resolved), or the forward build error
  // for a target that is no path; that error is answered after the evaluation.
  Result<std::string> path;
  // The request's uri as reported to the daemon: the path forwarded, or the target as
  // received when none can be.
  std::string uri;
};

// 415 for a Content-Encoding other than identity; 400 for a body that cannot be judged
// (see classify) or a path whose dot segments cannot be resolved.
std::expected<GateReading, Refusal> read_at_gate(const Request& request);

}  // namespace zelk::yeln
