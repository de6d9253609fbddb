#pragma once
// Test support: a readable name for a row of a parameterised test, made from the row's
// description ("opt-in left in a shell" -> "opt_in_left_in_a_shell"), since the test framework
// accepts only letters, digits and underscores.
//
//   INSTANTIATE_TEST_SUITE_P(Rows, MySuite, ::testing::Values(...), zelk::testing::by_why);
#include <cctype>
#include <string>
#include <string_view>

namespace zelk::testing {

inline std::string param_name(std::string_view why) {
  std::string name;
  for (char c : why) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// Names each row by its `why` member.
inline constexpr auto by_why = [](const auto& info) { return param_name(info.param.why); };

}  // namespace zelk::testing
