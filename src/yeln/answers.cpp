/*
 * Builds the daemon request parameters and the HTTP answers, then settles how an answer's body is
 * delimited and lays out its bytes. An answer comes from one of the builders or from relay, goes
 * through frame_answer, which corrects its headers, and then through wire_answer, which writes the
 * head and marks out the body. Both of these ask body_framing, so the headers and the bytes agree
 * on where the body ends. frame_answer has to run first, because wire_answer takes the headers as
 * it finds them and adds no missing length.
 */
#include "yeln/answers.hpp"

#include "yeln/field_lists.hpp"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/write.hpp>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <sstream>

namespace zelk::yeln {

namespace http = boost::beast::http;
using nlohmann::json;

std::string error_body(std::string_view message, int code) {
  try {
    // Only the message goes through dump(), which adds the quotes and escapes: code -32600 with
    // the message a"b gives {"error":{"code":-32600,"message":"a\"b"}}.
    return R"({"error":{"code":)" + std::to_string(code) + R"(,"message":)" + json(std::string(message)).dump() + "}}";
  } catch (const json::exception&) {
    return {};  // message not valid UTF-8
  }
}

json evaluate_params(std::string_view method, std::string_view uri, const Classification& classification,
                     std::string_view agent_id, std::string_view intent_id) {
  return json{
      {"action_metadata", {{"method", std::string(method)}, {"source", "yeln"}, {"uri", std::string(uri)}}},
      {"action_target", classification.action_target},
      {"action_type", classification.action_type},
      {"agent_id", std::string(agent_id)},
      {"intent_id", std::string(intent_id)},
  };
}

json receipt_params(const Classification& classification, std::string_view agent_id) {
  return json{{"action_type", classification.action_type}, {"agent_id", std::string(agent_id)}};
}

std::optional<std::string> block_message(const json& result) {
  if (!result.is_object()) return std::nullopt;
  auto verdict = result.find("verdict");
  if (verdict == result.end() || !verdict->is_string() || *verdict != "BLOCKED") {
    return std::nullopt;
  }
  if (auto reason = result.find("reason"); reason != result.end() && reason->is_string()) {
    return reason->get<std::string>();
  }
  // A blocking verdict whose reason is absent or not a string still needs a message, since an
  // empty optional would let the request through.
  return std::string("Blocked by protection rules");
}

namespace {

Response answer(http::status status, std::string body) {
  // Beast writes the version as major times ten plus minor, so 11 is HTTP/1.1. No length is set
  // here; frame_answer takes it from the body.
  Response res{status, 11};
  res.body() = std::move(body);
  return res;
}

}  // namespace

Response daemon_unreachable_answer() {
  Response res =
      answer(http::status::service_unavailable,
             error_body("Protection layer unreachable \u2014 request blocked (fail-closed)", kInternalErrorCode));
  res.set(http::field::content_type, "application/json");
  res.set("x-yeln-verdict", "BLOCKED");
  res.set("x-yeln-reason", "daemon-unreachable");
  return res;
}

Response blocked_answer(std::string_view intent_id, std::string_view message) {
  Response res = answer(http::status::forbidden, error_body(message, kInvalidRequestCode));
  res.set(http::field::content_type, "application/json");
  res.set("x-yeln-verdict", "BLOCKED");
  res.set("x-yeln-intent-id", intent_id);
  return res;
}

Response forward_build_error_answer(std::string_view cause) {
  return answer(http::status::bad_gateway, "Forward build error: " + std::string(cause));
}

Response refusal_answer(const Refusal& refusal) {
  Response res = answer(refusal.status, refusal.text);
  res.set(http::field::content_type, "text/plain");
  res.set("x-yeln-verdict", "BLOCKED");
  res.set("x-yeln-reason", refusal.reason);
  return res;
}

Response upstream_error_answer(std::string_view cause) {
  Response res = answer(http::status::bad_gateway, "Upstream error: " + std::string(cause));
  res.set(http::field::content_type, "text/plain");
  return res;
}

Response relay(UpstreamAnswer upstream, std::string_view intent_id) {
  Response& from = upstream.response;
  Response res;
  // The number is copied rather than the enum value, so a status Beast has no name for keeps its
  // code.
  res.result(from.result_int());
  res.version(11);
  res.set("x-yeln-verdict", "APPROVED");
  res.set("x-yeln-intent-id", intent_id);
  for (const auto& field : from) {
    std::string_view name = field.name_string();
    if (name.size() >= 7 && boost::beast::iequals(name.substr(0, 7), "x-yeln-")) continue;
    // insert keeps repeated fields, such as several Set-Cookie lines, where set would leave only
    // the last.
    res.insert(name, field.value());
  }
  if (upstream.body_complete) {
    res.body() = std::move(from.body());
  } else {
    // Announce only what is carried: nothing.
    res.erase(http::field::content_length);
    // A Transfer-Encoding left in place would make frame_answer drop the Content-Length set next.
    res.erase(http::field::transfer_encoding);
    res.set(http::field::content_length, "0");
  }
  return res;
}

std::string http_date(std::chrono::system_clock::time_point when) {
  // Spelled out here: strftime's names follow the process locale.
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  // gmtime_r gives UTC and fills the local tm, so threads share no static buffer. tm_wday counts
  // from Sunday and tm_mon from January, both starting at 0, which is the order of the tables.
  gmtime_r(&t, &tm);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[tm.tm_wday], tm.tm_mday,
                        kMonths[tm.tm_mon], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

namespace {

bool status_has_body(unsigned status) { return !(status < 200 || status == 204 || status == 304); }

bool has(const Response& answer, http::field name) { return answer.find(name) != answer.end(); }

// Whether the last coding the Transfer-Encoding fields name, all of them read as one list,
// is chunked.
bool ends_chunked(const Response& answer) {
  auto codings = list_elements(answer, http::field::transfer_encoding);
  return !codings.empty() && boost::beast::iequals(codings.back(), "chunked");
}

// Whether any of the Connection fields, read as one list, names close (a client reads
// them all; the message's own keep-alive test reads only the first).
bool names_close(const Response& answer) {
  for (std::string_view option : list_elements(answer, http::field::connection)) {
    if (boost::beast::iequals(option, "close")) return true;
  }
  return false;
}

}  // namespace

BodyFraming body_framing(const Response& answer, http::verb request_method) {
  // Tested before the headers, because an answer to HEAD may announce a length or a coding and
  // still carry no body.
  if (request_method == http::verb::head || !status_has_body(answer.result_int())) {
    return BodyFraming::none;
  }
  if (has(answer, http::field::transfer_encoding)) {
    // "gzip, chunked" is sent as chunks, while "chunked, gzip" has no end the client can find
    // except the close of the connection.
    return ends_chunked(answer) ? BodyFraming::chunked : BodyFraming::close;
  }
  return has(answer, http::field::content_length) ? BodyFraming::length : BodyFraming::close;
}

void frame_answer(Response& answer, http::verb request_method, bool request_keep_alive,
                  std::chrono::system_clock::time_point now) {
  if (!has(answer, http::field::date)) answer.set(http::field::date, http_date(now));
  unsigned status = answer.result_int();
  // 304 is left out on purpose of this test: it may keep a Content-Length describing the full
  // answer, and only its body is cleared below.
  if (status < 200 || status == 204) {
    answer.erase(http::field::content_length);
    answer.erase(http::field::transfer_encoding);
  }
  if (has(answer, http::field::transfer_encoding)) answer.erase(http::field::content_length);
  if (!status_has_body(status)) answer.body().clear();

  // An answer to HEAD keeps the length it was given, even though its own body may be of another
  // size, because that body is not written.
  bool carries_body = request_method != http::verb::head && status_has_body(status);
  if (carries_body && !has(answer, http::field::transfer_encoding)) {
    auto given = answer.equal_range(http::field::content_length);
    std::string size = std::to_string(answer.body().size());
    // Anything but a single field with exactly this text is replaced: for a body of 5 bytes, no
    // field, two fields or "05" all become one "5".
    if (given.first == given.second || std::next(given.first) != given.second || given.first->value() != size) {
      answer.erase(http::field::content_length);
      answer.set(http::field::content_length, size);
    }
  }
  // body_framing is asked only after the length is settled, so close here means a
  // Transfer-Encoding that does not end in chunked. Asked earlier, a body merely lacking its
  // length would close the connection too.
  if (!request_keep_alive || status < 200 || names_close(answer) ||
      body_framing(answer, request_method) == BodyFraming::close) {
    answer.keep_alive(false);
  }
}

WireAnswer wire_answer(const Response& answer, http::verb request_method) {
  WireAnswer out;
  std::ostringstream head;
  // base() is the header part alone; streaming it writes the status line, the fields and the blank
  // line that ends the head.
  head << answer.base();
  out.head = std::move(head).str();
  switch (body_framing(answer, request_method)) {
    case BodyFraming::none:
      break;
    // The bytes are the same in both cases; only the way the client learns of the end differs.
    case BodyFraming::length:
    case BodyFraming::close:
      out.body = answer.body();
      break;
    case BodyFraming::chunked:
      // Sent the general way, an empty body would give "0\r\n\r\n" twice, and a client would read
      // the second as the start of the next answer.
      if (answer.body().empty()) {
        out.after_body = "0\r\n\r\n";
        break;
      }
      // Two hex digits for each byte of size_t hold any size, so to_chars cannot run out of room.
      // A body of 26 bytes gives "1a".
      char digits[2 * sizeof(std::size_t) + 1];
      auto [end, ec] = std::to_chars(digits, digits + sizeof digits, answer.body().size(), 16);
      out.before_body = std::string(digits, end) + "\r\n";
      // This is a view, not a copy, so the answer must stay alive and unchanged until the bytes
      // are written.
      out.body = answer.body();
      out.after_body = "\r\n0\r\n\r\n";
      break;
  }
  return out;
}

}  // namespace zelk::yeln
