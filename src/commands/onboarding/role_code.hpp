#pragma once
// A role's code as the seeded files name it: "[ML]" and "ML" are the same role.
#include <string_view>

namespace zelk::onboarding {

// The text without the square brackets at its two ends.
inline std::string_view bare_role_code(std::string_view code) {
  auto bracket = [](char c) { return c == '[' || c == ']'; };
  while (!code.empty() && bracket(code.front())) code.remove_prefix(1);
  while (!code.empty() && bracket(code.back())) code.remove_suffix(1);
  return code;
}

}  // namespace zelk::onboarding
