#include "yeln/classify.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace zelk::yeln {

namespace {

using nlohmann::json;

// The members of `params` that may name the target, in the order they are tried.
constexpr std::array<std::string_view, 3> kTargetMembers{"name", "uri", "path"};

// Reads the body as a stream of parse events: no tree is built and nothing recurses, so
// nesting costs one counter, and a repeat of a member the gate reads is seen (a tree
// would keep only the last one, while an upstream may read the first).
class BodyReader {
 public:
  enum class Top { none, object, array, scalar };

  // Parse events (the reader's interface). Returning false stops the parse.
  bool null() { return value(Kind::null, nullptr); }
  bool boolean(bool) { return value(Kind::other, nullptr); }
  bool number_integer(std::int64_t) { return value(Kind::other, nullptr); }
  bool number_unsigned(std::uint64_t) { return value(Kind::other, nullptr); }
  bool number_float(double, const std::string&) { return value(Kind::other, nullptr); }
  bool string(std::string& text) { return value(Kind::text, &text); }
  bool binary(json::binary_t&) { return value(Kind::other, nullptr); }
  bool start_object(std::size_t) { return open(Kind::object); }
  bool start_array(std::size_t) { return open(Kind::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(std::string& name) {
    if (depth_ == 1 && top_ == Top::object) {
      slot_ = Slot::other;
      if (name == "method") slot_ = Slot::method;
      if (name == "params") slot_ = Slot::params;
      if (slot_ != Slot::other && ++seen_[static_cast<int>(slot_)] > 1) repeated_ = std::string(name);
    } else if (depth_ == 2 && in_params_) {
      if (top_ == Top::array && name == "method") params_name_a_method_ = true;
      field_ = -1;
      for (std::size_t i = 0; i < kTargetMembers.size(); ++i) {
        if (name == kTargetMembers[i]) field_ = static_cast<int>(i);
      }
      if (field_ >= 0 && ++target_seen_[field_] > 1) repeated_ = std::string(name);
    }
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  Result<Classification> outcome(bool parsed, bool json_shaped) const;

 private:
  enum class Kind { null, text, other, object, array };
  enum class Slot { method = 0, params = 1, other = 2 };

  bool open(Kind kind) {
    value(kind, nullptr);
    if (++depth_ > kMaxBodyDepth) {
      too_deep_ = true;
      return false;
    }
    return true;
  }
  bool close() {
    if (depth_ == 2 && in_params_) in_params_ = false;
    if (--depth_ == 0) complete_ = true;
    return true;
  }

  // A value starting at the current depth (a container's before its depth is entered).
  bool value(Kind kind, std::string* text) {
    if (depth_ == 0) {
      top_ = kind == Kind::object ? Top::object : kind == Kind::array ? Top::array : Top::scalar;
      if (top_ == Top::scalar) complete_ = true;
    } else if (depth_ == 1) {
      if (top_ == Top::array) {
        slot_ = elements_ == 0 ? Slot::method : elements_ == 1 ? Slot::params : Slot::other;
        ++elements_;
        if (kind == Kind::object || kind == Kind::array) holds_container_ = true;
      }
      if (slot_ == Slot::method) {
        method_named_ = kind == Kind::text && !text->empty();
        method_.reset();
        if (kind == Kind::text) method_ = std::move(*text);
        if (kind != Kind::text && kind != Kind::null) method_not_text_ = true;
      } else if (slot_ == Slot::params) {
        in_params_ = kind == Kind::object;
        targets_ = {};
        target_seen_ = {};
      }
    } else if (depth_ == 2 && in_params_ && field_ >= 0) {
      targets_[field_].reset();
      if (kind == Kind::text) targets_[field_] = std::move(*text);
      field_ = -1;
    }
    return true;
  }

  Classification classification() const;

  std::size_t depth_ = 0;
  bool too_deep_ = false;
  bool complete_ = false;  // the first value has ended: anything after it is trailing data
  Top top_ = Top::none;
  Slot slot_ = Slot::other;   // what the value at depth 1 stands for
  std::size_t elements_ = 0;  // of a top-level array
  bool holds_container_ = false;
  std::array<int, 2> seen_{};  // of method and params in the top object
  std::optional<std::string> repeated_;
  std::optional<std::string> method_;
  bool method_not_text_ = false;
  bool method_named_ = false;          // the method is a text that is not empty
  bool params_name_a_method_ = false;  // a positional params object has a "method" member
  bool in_params_ = false;             // inside a params object, at its depth
  int field_ = -1;                     // the target member whose value comes next
  std::array<std::optional<std::string>, 3> targets_;
  std::array<int, 3> target_seen_{};
};

Classification BodyReader::classification() const {
  std::string target = "unknown";
  for (const auto& candidate : targets_) {
    if (candidate) {
      target = *candidate;
      break;
    }
  }
  std::string method = method_.value_or("unknown");
  for (const auto& row : kMethodTable) {
    if (row.method == method) {
      std::string type(row.action_type);
      if (row.with_target) type += target;
      return {std::move(type), std::move(target)};
    }
  }
  return {std::move(method), std::move(target)};
}

Result<Classification> BodyReader::outcome(bool parsed, bool json_shaped) const {
  const Classification plain{"http_request", "non-mcp"};
  if (too_deep_) {
    return fail("Refused: the body is nested more than " + std::to_string(kMaxBodyDepth) + " levels deep");
  }
  if (!parsed) {
    if (!json_shaped) return plain;
    if (complete_) return fail("Refused: data follows the JSON request");
    return fail("Refused: the body is not valid JSON");
  }
  if (top_ == Top::scalar) return plain;
  if (repeated_) return fail("Refused: the body repeats \"" + *repeated_ + "\"");
  if (top_ == Top::object) {
    if (method_not_text_) return fail("Refused: \"method\" is not a text");
    return classification();
  }
  // An array: the positional form [method, params], a batch, or plain data. Only two
  // elements, a method name and params that are no request of their own, are the
  // positional form: a server that takes batches would run any request among them.
  if (elements_ == 2 && method_named_ && !params_name_a_method_) return classification();
  if (holds_container_) {
    return fail("Refused: a batch of requests is not forwarded; send one request per HTTP request");
  }
  return plain;
}

// Whether the body's first character (after white space and a byte-order mark) opens an
// object or an array.
bool json_shaped(std::string_view body) {
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  auto first = body.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && (body[first] == '{' || body[first] == '[');
}

// A Unicode encoding other than UTF-8 in which a JSON reader would take the body: named by
// a byte-order mark, or, without one, told by the zero bytes around the first characters
// (as JSON readers tell it) when the first character after white space opens an object
// or an array. Bytes that are no text in any of them (a binary body) are left alone.
std::optional<std::string_view> other_unicode_encoding(std::string_view body) {
  auto starts = [&](std::string_view prefix) { return body.starts_with(prefix); };
  using namespace std::string_view_literals;
  if (starts("\0\0\xFE\xFF"sv)) return "UTF-32BE";
  if (starts("\xFF\xFE\0\0"sv)) return "UTF-32LE";
  if (starts("\xFE\xFF")) return "UTF-16BE";
  if (starts("\xFF\xFE")) return "UTF-16LE";

  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(body[i]); };
  std::size_t width = 0;
  bool big_endian = false;
  if (body.size() >= 4) {
    if (byte(0) == 0) {
      width = byte(1) != 0 ? 2 : 4;
      big_endian = true;
    } else if (byte(1) == 0) {
      width = byte(2) != 0 || byte(3) != 0 ? 2 : 4;
    }
  } else if (body.size() == 2) {
    if (byte(0) == 0) {
      width = 2;
      big_endian = true;
    } else if (byte(1) == 0) {
      width = 2;
    }
  }
  if (width == 0) return std::nullopt;
  for (std::size_t at = 0; at + width <= body.size(); at += width) {
    std::uint32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
      std::size_t from = big_endian ? at + i : at + width - 1 - i;
      unit = unit << 8 | byte(from);
    }
    if (unit == ' ' || unit == '\t' || unit == '\r' || unit == '\n') continue;
    if (unit != '{' && unit != '[') return std::nullopt;
    if (width == 2) return big_endian ? "UTF-16BE" : "UTF-16LE";
    return big_endian ? "UTF-32BE" : "UTF-32LE";
  }
  return std::nullopt;
}

}  // namespace

Result<Classification> classify(std::string_view body) {
  if (body.empty()) return Classification{"unknown", "empty"};
  if (auto encoding = other_unicode_encoding(body)) {
    return fail("Refused: the body is in " + std::string(*encoding) + "; send it in UTF-8");
  }
  BodyReader reader;
  bool parsed = json::sax_parse(body.begin(), body.end(), &reader, json::input_format_t::json,
                                /*strict=*/true, /*ignore_comments=*/false);
  // The JSON reader takes a NUL outside a text for the end of its input (inside a text a NUL
  // is an error): a body it read to the end still holds that NUL and whatever follows it,
  // data after the value.
  if (parsed && body.find('\0') != std::string_view::npos) parsed = false;
  return reader.outcome(parsed, json_shaped(body));
}

}  // namespace zelk::yeln
