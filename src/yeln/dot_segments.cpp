#include "yeln/dot_segments.hpp"

#include <vector>

namespace zelk::yeln {

namespace {

bool lower_equals(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

// The segment with the escapes that matter here decoded: "%2e" to ".", "%2f" to "/" and
// "%5c" to "\" (either letter case); every other byte as it is.
std::string decode_separators(std::string_view segment) {
  std::string out;
  out.reserve(segment.size());
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] == '%' && i + 2 < segment.size()) {
      std::string_view escape = segment.substr(i, 3);
      if (lower_equals(escape, "%2e")) {
        out += '.';
        i += 2;
        continue;
      }
      if (lower_equals(escape, "%2f")) {
        out += '/';
        i += 2;
        continue;
      }
      if (lower_equals(escape, "%5c")) {
        out += '\\';
        i += 2;
        continue;
      }
    }
    out += segment[i];
  }
  return out;
}

bool is_dot(std::string_view decoded) { return decoded == "." || decoded == ".."; }

// Whether a piece between "/" or "\" of the decoded segment is "." or "..".
bool hides_dot_segment(std::string_view decoded) {
  std::size_t start = 0;
  for (;;) {
    auto end = decoded.find_first_of("/\\", start);
    if (is_dot(decoded.substr(start, end == std::string_view::npos ? end : end - start))) {
      return true;
    }
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

}  // namespace

std::optional<std::string> resolve_dot_segments(std::string_view path_and_query) {
  // A fragment is never sent on: a URL parser would take it off after resolution, and
  // with it any dot segment the resolution did not see ("/..#x" forwarded as "/..").
  path_and_query = path_and_query.substr(0, path_and_query.find('#'));
  auto query_at = path_and_query.find('?');
  std::string_view path = path_and_query.substr(0, query_at);
  std::string_view query = query_at == std::string_view::npos ? std::string_view() : path_and_query.substr(query_at);
  if (path.starts_with('/')) path.remove_prefix(1);

  std::vector<std::string_view> kept;
  std::size_t start = 0;
  for (;;) {
    auto end = path.find('/', start);
    bool last = end == std::string_view::npos;
    std::string_view segment = path.substr(start, last ? end : end - start);
    std::string decoded = decode_separators(segment);
    if (decoded == "." || decoded == "..") {
      if (decoded == ".." && !kept.empty()) kept.pop_back();
      if (last) kept.push_back({});  // "/a/b/.." is "/a/"
    } else {
      if (hides_dot_segment(decoded)) return std::nullopt;
      kept.push_back(segment);
    }
    if (last) break;
    start = end + 1;
  }

  std::string out;
  out.reserve(path_and_query.size() + 1);
  for (std::string_view segment : kept) {
    out += '/';
    out += segment;
  }
  if (out.empty()) out = "/";
  out += query;
  return out;
}

}  // namespace zelk::yeln
