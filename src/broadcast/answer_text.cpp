#include "broadcast/answer_text.hpp"

#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "lib/json_write.hpp"

#include <boost/json/basic_parser_impl.hpp>

#include <charconv>
#include <cstdint>
#include <system_error>

namespace zelk::broadcast {
namespace {

namespace bj = boost::json;

// Follows the push parser's events without keeping any value: it notes the outermost
// object's members that an answer must not repeat, and refuses a double that the reader
// would refuse (one out of range).
class Checker {
 public:
  static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

  bool outer_is_object = false;
  int ids = 0, results = 0, errors = 0;

  bool on_document_begin(bj::error_code&) { return true; }
  bool on_document_end(bj::error_code&) { return true; }
  bool on_object_begin(bj::error_code&) {
    if (depth_ == 0) outer_is_object = true;
    ++depth_;
    return true;
  }
  bool on_object_end(std::size_t, bj::error_code&) { return --depth_, true; }
  bool on_array_begin(bj::error_code&) { return ++depth_, true; }
  bool on_array_end(std::size_t, bj::error_code&) { return --depth_, true; }
  bool on_key_part(bj::string_view s, std::size_t, bj::error_code&) {
    if (depth_ == 1) key_.append(s.data(), s.size());
    return true;
  }
  bool on_key(bj::string_view s, std::size_t, bj::error_code&) {
    if (depth_ != 1 || !outer_is_object) return true;
    key_.append(s.data(), s.size());
    if (key_ == "id") ++ids;
    else if (key_ == "result") ++results;
    else if (key_ == "error") ++errors;
    key_.clear();
    return true;
  }
  bool on_string_part(bj::string_view, std::size_t, bj::error_code&) { return true; }
  bool on_string(bj::string_view, std::size_t, bj::error_code&) { return true; }
  bool on_number_part(bj::string_view s, bj::error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }
  bool on_int64(std::int64_t, bj::string_view, bj::error_code&) { return number_.clear(), true; }
  bool on_uint64(std::uint64_t, bj::string_view, bj::error_code&) { return number_.clear(), true; }
  bool on_double(double, bj::string_view s, bj::error_code& ec) {
    // What the reader does with the same text: a double is read again from it, whole.
    std::string_view digits(s.data(), s.size());
    if (!number_.empty()) {
      number_.append(s.data(), s.size());
      digits = number_;
    }
    double d = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), d);
    bool whole = err == std::errc() && end == digits.data() + digits.size();
    number_.clear();
    if (!whole) ec = bj::error::exponent_overflow;
    return whole;
  }
  bool on_bool(bool, bj::error_code&) { return true; }
  bool on_null(bj::error_code&) { return true; }
  bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
  bool on_comment(bj::string_view, bj::error_code&) { return true; }

 private:
  std::size_t depth_ = 0;
  std::string key_, number_;
};

// The checked outline of a text, or none when the reader would refuse it.
std::optional<Checker> check(std::string_view text) {
  bj::parse_options options;
  options.max_depth = kJsonDepthLimit;
  bj::basic_parser<Checker> parser(options);
  bj::error_code ec;
  std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (ec || used != text.size()) return std::nullopt;
  return parser.handler();
}

// The answer's result text when the answer is the plain case: one object with a matching
// text `id`, at most one `result`, no `error`. None for every other case, which the decoder
// settles (its error texts, its reading of `error`).
std::optional<std::string_view> plain_result(std::string_view line, std::string_view id) {
  auto outline = check(line);
  if (!outline || !outline->outer_is_object || outline->ids != 1 || outline->results > 1 || outline->errors != 0)
    return std::nullopt;
  auto members = object_members_raw(line);
  if (!members) return std::nullopt;
  std::optional<std::string_view> result;
  bool id_matches = false;
  for (const auto& [name, text] : *members) {
    if (name == "result") result = text;
    if (name == "id") {
      auto value = read_json(text);
      id_matches = value && value->is_string() && value->get_ref<const std::string&>() == id;
    }
  }
  if (!id_matches) return std::nullopt;
  return result.value_or("null");
}

}  // namespace

bool is_plain_json(std::string_view text) { return check(text).has_value(); }

Result<std::string> result_text(std::string_view line, std::string_view id) {
  if (auto plain = plain_result(line, id)) return std::string(*plain);
  auto decoded = ipc::decode_response(line, id);
  if (!decoded) return fail(std::move(decoded.error()));
  return write_json(*decoded);
}

}  // namespace zelk::broadcast
