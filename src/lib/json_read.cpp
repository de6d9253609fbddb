#include "lib/json_read.hpp"

#include "lib/json_write.hpp"

// Boost.JSON's compiled part lives here, once for the program; only its push parser is used.
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/src.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace zelk {
namespace {

namespace bj = boost::json;
using nlohmann::json;

// Builds the nlohmann value from the push parser's events with its own stack of open
// containers: the events arrive in order, so nothing here recurses. A value that is to be
// written instead of built (the whole text, or the member the options name) goes, part by
// part, to a JsonEventWriter.
class Builder {
 public:
  static constexpr std::size_t max_array_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_object_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_string_size = static_cast<std::size_t>(-1);
  static constexpr std::size_t max_key_size = static_cast<std::size_t>(-1);

  // `whole_text`: the whole value is written into it, and nothing built; `member`: that member
  // of the outermost object is written, the rest built.
  Builder(const JsonReadOptions& options, std::size_t text_size, std::string* whole_text, const WrittenMember* member)
      : options_(options), text_size_(text_size), whole_text_(whole_text), member_(member) {}

  bool on_document_begin(bj::error_code&) {
    if (whole_text_) writer_.emplace(text_size_);
    return true;
  }
  bool on_document_end(bj::error_code&) { return true; }

  bool on_object_begin(bj::error_code&) {
    if (writer_) {
      writer_->begin_object();
      ++written_depth_;
      return true;
    }
    open_.push_back(Open{json::object(), {}});
    return true;
  }
  bool on_object_end(std::size_t, bj::error_code&) {
    if (writer_) {
      writer_->end_object();
      return written_part_ended(--written_depth_);
    }
    return close();
  }
  bool on_array_begin(bj::error_code&) {
    if (writer_) {
      writer_->begin_array();
      ++written_depth_;
      return true;
    }
    open_.push_back(Open{json::array(), {}});
    return true;
  }
  bool on_array_end(std::size_t, bj::error_code&) {
    if (writer_) {
      writer_->end_array();
      return written_part_ended(--written_depth_);
    }
    return close();
  }

  bool on_key_part(bj::string_view s, std::size_t, bj::error_code&) {
    text_.append(s.data(), s.size());
    return true;
  }
  bool on_key(bj::string_view s, std::size_t, bj::error_code&) {
    if (writer_ && text_.empty()) {
      writer_->name(std::string_view(s.data(), s.size()));
      return true;
    }
    text_.append(s.data(), s.size());
    if (writer_) {
      writer_->name(text_);
    } else {
      open_.back().key = std::move(text_);
      // The member to be written: its value's parts go to a writer from here.
      if (member_ && open_.size() == 1 && open_.back().value.is_object() && open_.back().key == member_->name)
        writer_.emplace(text_size_);
    }
    text_.clear();
    return true;
  }
  bool on_string_part(bj::string_view s, std::size_t, bj::error_code&) {
    text_.append(s.data(), s.size());
    return true;
  }
  bool on_string(bj::string_view s, std::size_t, bj::error_code&) {
    if (writer_) {
      if (text_.empty()) {
        writer_->string(std::string_view(s.data(), s.size()));
      } else {
        text_.append(s.data(), s.size());
        writer_->string(text_);
        text_.clear();
      }
      return written_part_ended(written_depth_);
    }
    if (text_.empty()) return add(json(std::string(s.data(), s.size())));
    text_.append(s.data(), s.size());
    json value(std::move(text_));
    text_.clear();
    return add(std::move(value));
  }

  bool on_number_part(bj::string_view s, bj::error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }
  // Non-negative integers are unsigned, as the rest of the program reads them.
  bool on_int64(std::int64_t i, bj::string_view, bj::error_code&) {
    number_.clear();
    if (i >= 0) return on_unsigned(static_cast<std::uint64_t>(i));
    if (writer_) {
      writer_->number(i);
      return written_part_ended(written_depth_);
    }
    return add(json(i));
  }
  bool on_uint64(std::uint64_t u, bj::string_view, bj::error_code&) {
    number_.clear();
    return on_unsigned(u);
  }
  // The number is read again from its text so that every double is the nearest one. A
  // number beyond the range of doubles reads as the nearest one, of its sign: zero when it is
  // too small for any double but zero, the largest finite double when it is too large for any
  // (JSON has no infinity). Only an exponent past the parser's own range is refused.
  bool on_double(double rough, bj::string_view s, bj::error_code& ec) {
    number_.append(s.data(), s.size());
    double d = 0;
    auto [end, err] = std::from_chars(number_.data(), number_.data() + number_.size(), d);
    bool whole = end == number_.data() + number_.size();
    bool negative = !number_.empty() && number_.front() == '-';
    number_.clear();
    if (whole && err == std::errc::result_out_of_range) {
      double nearest = std::fabs(rough) < 1 ? 0.0 : std::numeric_limits<double>::max();
      d = negative ? -nearest : nearest;
      err = std::errc();
    }
    if (!whole || err != std::errc()) {
      ec = bj::error::exponent_overflow;
      return false;
    }
    if (writer_) {
      writer_->number(d);
      return written_part_ended(written_depth_);
    }
    return add(json(d));
  }
  bool on_bool(bool b, bj::error_code&) {
    if (writer_) {
      writer_->boolean(b);
      return written_part_ended(written_depth_);
    }
    return add(json(b));
  }
  bool on_null(bj::error_code&) {
    if (writer_) {
      writer_->null();
      return written_part_ended(written_depth_);
    }
    return add(json(nullptr));
  }
  bool on_comment_part(bj::string_view, bj::error_code&) { return true; }
  bool on_comment(bj::string_view, bj::error_code&) { return true; }

  json take() { return std::move(root_); }

 private:
  struct Open {
    json value;
    std::string key;  // objects: the name of the member being read
  };

  bool on_unsigned(std::uint64_t u) {
    if (writer_) {
      writer_->number(u);
      return written_part_ended(written_depth_);
    }
    return add(json(u));
  }

  // After a written part at `depth` below the written value's start: when the value is
  // complete, its text is kept and null stands for it in the value built around it.
  bool written_part_ended(std::size_t depth) {
    if (depth != 0) return true;
    std::string* into = whole_text_ ? whole_text_ : member_->text;
    if (into) {
      into->clear();
      writer_->append_to(*into);
    }
    writer_.reset();
    return whole_text_ ? true : add(json(nullptr));
  }

  bool close() {
    json value = std::move(open_.back().value);
    open_.pop_back();
    return add(std::move(value));
  }

  bool add(json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return true;
    }
    Open& into = open_.back();
    if (into.value.is_array()) {
      into.value.get_ref<json::array_t&>().push_back(std::move(value));
      return true;
    }
    auto& members = into.value.get_ref<json::object_t&>();
    auto [at, added] = members.try_emplace(std::move(into.key), std::move(value));
    if (!added) {
      if (options_.on_repeated) {
        std::string_view outer;
        if (open_.size() >= 2 && open_[open_.size() - 2].value.is_object()) outer = open_[open_.size() - 2].key;
        options_.on_repeated(RepeatedMember{open_.size(), at->first, outer});
      }
      at->second = std::move(value);
    }
    into.key.clear();
    return true;
  }

  const JsonReadOptions& options_;
  std::size_t text_size_;
  std::string* whole_text_;
  const WrittenMember* member_;
  std::vector<Open> open_;
  std::string text_, number_;
  json root_;
  std::optional<JsonEventWriter> writer_;
  std::size_t written_depth_ = 0;
};

std::string describe(const bj::error_code& ec, std::size_t max_depth) {
  if (ec == bj::error::too_deep) return "nesting deeper than " + std::to_string(max_depth) + " levels";
  if (ec == bj::error::exponent_overflow) return "number out of range";
  return ec.message();
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t skip_space(std::string_view text, std::size_t at) {
  while (at < text.size() && is_space(text[at])) ++at;
  return at;
}

// Past the string that starts at `at` (its opening quote); npos when it does not end.
std::size_t skip_string(std::string_view text, std::size_t at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') ++at;
    else if (text[at] == '"') return at + 1;
  }
  return std::string_view::npos;
}

// Past the value that starts at `at`, counting brackets instead of descending into them.
std::size_t skip_value(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::string_view::npos;
  if (text[at] == '"') return skip_string(text, at);
  if (text[at] == '{' || text[at] == '[') {
    std::size_t depth = 0;
    while (at < text.size()) {
      char c = text[at];
      if (c == '"') {
        at = skip_string(text, at);
        if (at == std::string_view::npos) return at;
        continue;
      }
      if (c == '{' || c == '[') ++depth;
      if ((c == '}' || c == ']') && --depth == 0) return at + 1;
      ++at;
    }
    return std::string_view::npos;
  }
  while (at < text.size() && !is_space(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
  return at;
}

}  // namespace

namespace {

Result<json> read_into(std::string_view text, const JsonReadOptions& options, std::string* whole_text,
                       const WrittenMember* member) {
  bj::parse_options parse_options;
  parse_options.max_depth = options.max_depth;
  bj::basic_parser<Builder> parser(parse_options, options, text.size(), whole_text, member);
  bj::error_code ec;
  std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  if (!ec && used != text.size()) ec = bj::error::extra_data;
  if (ec) return fail(describe(ec, options.max_depth) + " at byte " + std::to_string(used));
  return parser.handler().take();
}

}  // namespace

Result<json> read_json(std::string_view text, const JsonReadOptions& options) {
  return read_into(text, options, nullptr, nullptr);
}

Result<json> read_json_writing(std::string_view text, const JsonReadOptions& options, const WrittenMember& member) {
  return read_into(text, options, nullptr, &member);
}

Result<std::string> rewrite_json(std::string_view text) {
  std::string written;
  auto read = read_into(text, JsonReadOptions{}, &written, nullptr);
  if (!read) return fail(std::move(read.error()));
  return written;
}

bool is_too_deep(std::string_view read_error) { return read_error.starts_with("nesting deeper than "); }

std::optional<RawMembers> object_members_raw(std::string_view text) {
  RawMembers members;
  std::size_t at = skip_space(text, 0);
  if (at >= text.size() || text[at] != '{') return std::nullopt;
  at = skip_space(text, at + 1);
  if (at < text.size() && text[at] == '}')
    return skip_space(text, at + 1) == text.size() ? std::optional(members) : std::nullopt;
  while (true) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    std::size_t key_end = skip_string(text, at);
    if (key_end == std::string_view::npos) return std::nullopt;
    auto key = read_json(text.substr(at, key_end - at));
    if (!key || !key->is_string()) return std::nullopt;
    at = skip_space(text, key_end);
    if (at >= text.size() || text[at] != ':') return std::nullopt;
    at = skip_space(text, at + 1);
    std::size_t value_end = skip_value(text, at);
    if (value_end == std::string_view::npos || value_end == at) return std::nullopt;
    members.emplace_back(key->get<std::string>(), text.substr(at, value_end - at));
    at = skip_space(text, value_end);
    if (at >= text.size()) return std::nullopt;
    if (text[at] == '}') break;
    if (text[at] != ',') return std::nullopt;
    at = skip_space(text, at + 1);
  }
  if (skip_space(text, at + 1) != text.size()) return std::nullopt;
  return members;
}

}  // namespace zelk
