#include "lib/json_write.hpp"

#include "lib/utf8.hpp"

#include <nlohmann/detail/conversions/to_chars.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zelk {
namespace {

using nlohmann::json;

bool needs_escape(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Whether any of the eight bytes of `word` is not plain ASCII to copy as it is (a control
// character, the quotation mark, the backslash, or a byte of a longer UTF-8 sequence).
bool any_not_plain(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
  auto has_zero = [&](std::uint64_t x) { return ((x - ones) & ~x & highs) != 0; };
  const bool control = ((word - ones * 0x20) & ~word & highs) != 0;
  return (word & highs) != 0 || control || has_zero(word ^ (ones * '"')) || has_zero(word ^ (ones * '\\'));
}

void append_escaped(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default: {
      static constexpr char hex[] = "0123456789abcdef";
      char escaped[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
      out.append(escaped, sizeof escaped);
    }
  }
}

// Past the plain ASCII characters (copied as they are) from `p` on.
const char* skip_plain(const char* p, const char* end) {
  std::uint64_t word;
  while (end - p >= 8 && (std::memcpy(&word, p, sizeof word), !any_not_plain(word))) p += 8;
  while (p < end && static_cast<unsigned char>(*p) < 0x80 && !needs_escape(static_cast<unsigned char>(*p))) ++p;
  return p;
}

// One pass over the text: runs of plain characters and whole UTF-8 sequences are copied as
// they are, the rest escaped; a text that turns out not to be UTF-8 is written again by the
// library's replacement rules.
void append_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  const char* p = text.data();
  const char* end = p + text.size();
  // Most texts are plain ASCII throughout: written in one piece.
  if (skip_plain(p, end) == end) {
    out.resize(start + text.size() + 2);
    char* at = out.data() + start;
    *at = '"';
    if (!text.empty()) std::memcpy(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    return;
  }
  out += '"';
  while (p < end) {
    const char* run = p;
    for (;;) {
      p = skip_plain(p, end);
      if (p == end || needs_escape(static_cast<unsigned char>(*p))) break;
      // A byte of a longer sequence.
      CodePoint cp = decode_utf8(text, static_cast<std::size_t>(p - text.data()));
      if (cp.length == 0) {
        // Rare: the replacement rules of the library, applied to this one text.
        out.resize(start);
        out += json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
        return;
      }
      p += cp.length;
    }
    out.append(run, static_cast<std::size_t>(p - run));
    if (p == end) break;
    append_escaped(out, static_cast<unsigned char>(*p++));
  }
  out += '"';
}

template <typename Integer>
void append_integer(std::string& out, Integer value) {
  std::array<char, 24> buffer;
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void append_float(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  std::array<char, 64> buffer;
  char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

// Recursion is bounded: every value read from outside is at most 512 levels deep.
void append_value(std::string& out, const json& value) {
  switch (value.type()) {
    case json::value_t::object: {
      const auto& members = value.get_ref<const json::object_t&>();
      out += '{';
      bool first = true;
      for (const auto& [name, member] : members) {
        if (!first) out += ',';
        first = false;
        append_string(out, name);
        out += ':';
        append_value(out, member);
      }
      out += '}';
      return;
    }
    case json::value_t::array: {
      const auto& elements = value.get_ref<const json::array_t&>();
      out += '[';
      bool first = true;
      for (const auto& element : elements) {
        if (!first) out += ',';
        first = false;
        append_value(out, element);
      }
      out += ']';
      return;
    }
    case json::value_t::string:
      append_string(out, value.get_ref<const std::string&>());
      return;
    case json::value_t::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case json::value_t::number_integer:
      append_integer(out, value.get<std::int64_t>());
      return;
    case json::value_t::number_unsigned:
      append_integer(out, value.get<std::uint64_t>());
      return;
    case json::value_t::number_float:
      append_float(out, value.get<double>());
      return;
    case json::value_t::null:
      out += "null";
      return;
    case json::value_t::binary:
    case json::value_t::discarded:
      out += value.dump(-1, ' ', false, json::error_handler_t::replace);
      return;
  }
}

// About the length of the value's text (exact but for escapes and numbers' widths), so the
// output is allocated once: growing a long text step by step costs far more than writing it.
std::size_t estimated_size(const json& value) {
  switch (value.type()) {
    case json::value_t::object: {
      std::size_t size = 2;
      for (const auto& [name, member] : value.get_ref<const json::object_t&>())
        size += name.size() + 4 + estimated_size(member);
      return size;
    }
    case json::value_t::array: {
      std::size_t size = 2;
      for (const auto& element : value.get_ref<const json::array_t&>()) size += 1 + estimated_size(element);
      return size;
    }
    case json::value_t::string:
      return value.get_ref<const std::string&>().size() + 2;
    default:
      return 8;
  }
}

}  // namespace

void append_json(std::string& out, const nlohmann::json& value) {
  std::size_t wanted = out.size() + estimated_size(value);
  if (out.capacity() < wanted) out.reserve(wanted + wanted / 16);
  append_value(out, value);
}

std::string write_json(const nlohmann::json& value) {
  std::string out;
  append_json(out, value);
  return out;
}

JsonEventWriter::JsonEventWriter(std::size_t read_size) {
  // The text's length, and a part for about every 32 bytes of it (the vectors grow past that).
  text_.reserve(read_size);
  nodes_.reserve(read_size / 32);
  elements_.reserve(read_size / 64);
  members_.reserve(read_size / 32);
}

void JsonEventWriter::add(Node node) {
  const std::size_t at = nodes_.size();
  nodes_.push_back(node);
  if (open_.empty()) {
    root_ = at;
    return;
  }
  if (nodes_[open_.back().node].kind == Kind::object)
    pending_members_.push_back(Member{name_begin_, name_end_, written_begin_, written_end_, at});
  else pending_elements_.push_back(at);
}

void JsonEventWriter::scalar_written(std::size_t from) {
  add(Node{Kind::own_text, from, text_.size(), nullptr, text_.size() - from});
}

void JsonEventWriter::begin_object() {
  add(Node{Kind::object, 0, 0, nullptr, 0});
  open_.push_back(Open{nodes_.size() - 1, pending_members_.size()});
  root_ = kNone;
}

void JsonEventWriter::begin_array() {
  add(Node{Kind::array, 0, 0, nullptr, 0});
  open_.push_back(Open{nodes_.size() - 1, pending_elements_.size()});
  root_ = kNone;
}

void JsonEventWriter::name(std::string_view name) {
  name_begin_ = names_.size();
  names_ += name;
  name_end_ = names_.size();
  written_begin_ = written_names_.size();
  append_string(written_names_, name);
  written_names_ += ':';
  written_end_ = written_names_.size();
}

std::string_view JsonEventWriter::name_of(const Member& member) const {
  return std::string_view(names_).substr(member.name_begin, member.name_end - member.name_begin);
}

void JsonEventWriter::end_object() {
  const Open open = open_.back();
  auto first = pending_members_.begin() + static_cast<std::ptrdiff_t>(open.pending_from);
  auto last = pending_members_.end();
  auto before = [this](const Member& a, const Member& b) { return name_of(a) < name_of(b); };
  // Already in order and without a repeat, as a writer of sorted maps leaves them: kept as is.
  if (std::adjacent_find(first, last, [&](const Member& a, const Member& b) { return !before(a, b); }) != last) {
    std::stable_sort(first, last, before);
    // Of equal names the last one read stands last of its run: keep that one.
    auto kept = first;
    for (auto at = first; at != last; ++at) {
      if (at + 1 != last && name_of(*at) == name_of(*(at + 1))) continue;
      *kept++ = *at;
    }
    last = kept;
  }
  std::size_t size = 2;
  for (auto at = first; at != last; ++at)
    size += (at == first ? 0 : 1) + (at->written_end - at->written_begin) + nodes_[at->value].size;
  Node& node = nodes_[open.node];
  node.begin = members_.size();
  members_.insert(members_.end(), first, last);
  node.end = members_.size();
  node.size = size;
  pending_members_.resize(open.pending_from);
  end_container();
}

void JsonEventWriter::end_array() {
  const Open open = open_.back();
  auto first = pending_elements_.begin() + static_cast<std::ptrdiff_t>(open.pending_from);
  std::size_t size = 2;
  for (auto at = first; at != pending_elements_.end(); ++at) size += (at == first ? 0 : 1) + nodes_[*at].size;
  Node& node = nodes_[open.node];
  node.begin = elements_.size();
  elements_.insert(elements_.end(), first, pending_elements_.end());
  node.end = elements_.size();
  node.size = size;
  pending_elements_.resize(open.pending_from);
  end_container();
}

void JsonEventWriter::end_container() {
  const std::size_t node = open_.back().node;
  open_.pop_back();
  if (open_.empty()) root_ = node;
}

void JsonEventWriter::string(std::string_view text) {
  const std::size_t from = text_.size();
  append_string(text_, text);
  scalar_written(from);
}

void JsonEventWriter::number(std::int64_t value) {
  const std::size_t from = text_.size();
  append_integer(text_, value);
  scalar_written(from);
}

void JsonEventWriter::number(std::uint64_t value) {
  const std::size_t from = text_.size();
  append_integer(text_, value);
  scalar_written(from);
}

void JsonEventWriter::number(double value) {
  const std::size_t from = text_.size();
  append_float(text_, value);
  scalar_written(from);
}

void JsonEventWriter::boolean(bool value) {
  const std::size_t from = text_.size();
  text_ += value ? "true" : "false";
  scalar_written(from);
}

void JsonEventWriter::null() {
  const std::size_t from = text_.size();
  text_ += "null";
  scalar_written(from);
}

void JsonEventWriter::written(std::string_view text) {
  add(Node{Kind::outside_text, 0, text.size(), text.data(), text.size()});
}

// Into room already made for the node's text; past its end. Recursion is bounded as
// append_value's: the parts come from values at most 512 levels deep.
char* JsonEventWriter::write_node(char* out, std::size_t at) const {
  const Node& node = nodes_[at];
  switch (node.kind) {
    case Kind::own_text:
      std::memcpy(out, text_.data() + node.begin, node.size);
      return out + node.size;
    case Kind::outside_text:
      if (node.size) std::memcpy(out, node.outside, node.size);
      return out + node.size;
    case Kind::object:
      *out++ = '{';
      for (std::size_t i = node.begin; i < node.end; ++i) {
        if (i != node.begin) *out++ = ',';
        const Member& member = members_[i];
        std::memcpy(out, written_names_.data() + member.written_begin, member.written_end - member.written_begin);
        out = write_node(out + (member.written_end - member.written_begin), member.value);
      }
      *out++ = '}';
      return out;
    case Kind::array:
      *out++ = '[';
      for (std::size_t i = node.begin; i < node.end; ++i) {
        if (i != node.begin) *out++ = ',';
        out = write_node(out, elements_[i]);
      }
      *out++ = ']';
      return out;
  }
  return out;
}

void JsonEventWriter::append_to(std::string& out) const {
  if (root_ == kNone) return;
  const std::size_t from = out.size();
  out.resize(from + nodes_[root_].size);
  write_node(out.data() + from, root_);
}

std::string JsonEventWriter::text() const {
  std::string out;
  append_to(out);
  return out;
}

}  // namespace zelk
