#pragma once
// Texts built line by line.
#include <string>
#include <vector>

namespace zelk::onboarding {

// Lines joined by line feeds, with no line feed after the last.
inline std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

}  // namespace zelk::onboarding
