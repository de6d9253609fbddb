#pragma once
// What the proxy says: the daemon requests it sends about a harness's request, and the
// answers it gives the harness. No I/O here.
#include "yeln/classify.hpp"
#include "yeln/gate.hpp"
#include "yeln/http_types.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::yeln {

inline constexpr int kInvalidRequestCode = -32600;
inline constexpr int kInternalErrorCode = -32603;

// {"error":{"code":<code>,"message":<message>}}, members in that order.
std::string error_body(std::string_view message, int code);

// The params of intent.evaluate and receipt.ingest. `uri` is the path and query the
// request is forwarded with.
nlohmann::json evaluate_params(std::string_view method, std::string_view uri, const Classification& classification,
                               std::string_view agent_id, std::string_view intent_id);
nlohmann::json receipt_params(const Classification& classification, std::string_view agent_id);

// The refusal's message when the evaluation result blocks the request; nothing when it
// lets it through. Only a verdict of exactly "BLOCKED" blocks.
std::optional<std::string> block_message(const nlohmann::json& result);

Response daemon_unreachable_answer();
Response blocked_answer(std::string_view intent_id, std::string_view message);
Response forward_build_error_answer(std::string_view cause);
// The gate's own refusal: its status, "content-type": "text/plain", `x-yeln-verdict`:
// "BLOCKED" and `x-yeln-reason`: the refusal's reason, the refusal's text.
Response refusal_answer(const Refusal& refusal);
Response upstream_error_answer(std::string_view cause);

// The upstream's answer as read: `body_complete` is false when its body broke off.
struct UpstreamAnswer {
  Response response;
  bool body_complete = true;
};

// The upstream's status, the two verdict headers first, then the upstream's headers
// (any x-yeln-* among them dropped, so verdicts come from the proxy alone), its body.
Response relay(UpstreamAnswer answer, std::string_view intent_id);

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string http_date(std::chrono::system_clock::time_point when);

// How an answer's body is delimited on the wire (RFC 9112 section 6.3): no body after the
// head (a HEAD request; a 1xx, 204 or 304 status), the Content-Length, chunks (the final
// Transfer-Encoding coding is chunked), or the end of the connection (any other
// Transfer-Encoding).
enum class BodyFraming { none, length, chunked, close };
BodyFraming body_framing(const Response& answer, boost::beast::http::verb request_method);

// What the server does before writing an answer, so that the client finds its end: a Date
// when there is none; for a 1xx or 204 status no Content-Length, Transfer-Encoding or body;
// no Content-Length beside a Transfer-Encoding; a body sent by length gets one
// Content-Length, its own size (from the body when no framing header is set); and
// Connection: close (as its only Connection field) when the request asked for it, when any
// of the answer's Connection fields names close, after a body the end of the connection
// delimits, and after a 1xx status (the connection is not switched to another protocol).
void frame_answer(Response& answer, boost::beast::http::verb request_method, bool request_keep_alive,
                  std::chrono::system_clock::time_point now);

// The answer's bytes as the server writes them, in this order: the head, then the body as
// body_framing delimits it (none; as it is; or as one chunk, "<size in hex>\r\n" before
// and "\r\n0\r\n\r\n" after it, an empty one as the last chunk "0\r\n\r\n" alone).
// `body` views the answer's own body.
struct WireAnswer {
  std::string head;
  std::string before_body;
  std::string_view body;
  std::string_view after_body;
};
WireAnswer wire_answer(const Response& answer, boost::beast::http::verb request_method);

}  // namespace zelk::yeln
