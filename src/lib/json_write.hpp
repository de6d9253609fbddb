#pragma once
// Compact JSON text of a value, byte for byte what nlohmann's dump(-1, ' ', false,
// error_handler_t::replace) writes (members in the map's byte order of their names, text as
// UTF-8 with only the quotation mark, the backslash and control characters escaped, bytes
// that are not UTF-8 replaced by U+FFFD), but several times faster on long texts: runs of
// plain characters are copied whole and the output grows in one buffer.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Appends the value's text to `out`.
void append_json(std::string& out, const nlohmann::json& value);

std::string write_json(const nlohmann::json& value);

// The same text as write_json of the value, for a value told part by part in the order it
// is read (as the reader meets it), without building it: each object's members come out in
// byte order of their names, and of a repeated name only the last member is kept. Every byte
// is copied twice at most, whatever the nesting, so the cost stays linear in the text.
// The parts must make one well-formed value (the reader's events do).
class JsonEventWriter {
 public:
  // `read_size`: about the length of the text the parts are read from, for room made once.
  explicit JsonEventWriter(std::size_t read_size = 0);

  void begin_object();
  void name(std::string_view name);  // the next member's name, unescaped
  void end_object();
  void begin_array();
  void end_array();
  void string(std::string_view text);  // unescaped
  void number(std::int64_t value);
  void number(std::uint64_t value);
  void number(double value);
  void boolean(bool value);
  void null();
  // A value already written by this writer (write_json, or a JsonEventWriter's text), taken
  // as it stands; `text` must outlive the writer.
  void written(std::string_view text);

  // Whether the value is complete: the first part made a scalar, or its outermost
  // container has ended.
  bool complete() const { return root_ != kNone; }
  // The value's text, appended to `out`; once the value is complete.
  void append_to(std::string& out) const;
  std::string text() const;

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  enum class Kind : std::uint8_t { own_text, outside_text, object, array };
  // A scalar is a range of `text_` or a text outside; a container a range of `members_`
  // or `elements_`, filled when it ends.
  struct Node {
    Kind kind;
    std::size_t begin, end;
    const char* outside;
    std::size_t size;  // of its text, once complete
  };
  struct Member {
    std::size_t name_begin, name_end;        // as read, in names_
    std::size_t written_begin, written_end;  // as written with its colon, in written_names_
    std::size_t value;                       // a node
  };
  struct Open {
    std::size_t node;
    std::size_t pending_from;  // where its parts start in pending_members_ or pending_elements_
  };

  void add(Node node);
  void scalar_written(std::size_t from);
  void end_container();
  char* write_node(char* out, std::size_t node) const;
  std::string_view name_of(const Member& member) const;

  std::string text_, names_, written_names_;
  std::vector<Node> nodes_;
  std::vector<Member> members_, pending_members_;
  std::vector<std::size_t> elements_, pending_elements_;
  std::vector<Open> open_;
  std::size_t name_begin_ = 0, name_end_ = 0, written_begin_ = 0, written_end_ = 0;
  std::size_t root_ = kNone;
};

}  // namespace zelk
