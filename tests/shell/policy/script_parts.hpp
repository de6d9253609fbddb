#pragma once
// Test support: the two parts of a callback script, runCallback(<callback>, <value>);.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace zelk::shell::policy::test_support {

inline std::pair<std::uint64_t, nlohmann::json> script_parts(const std::string& script) {
  auto open = script.find('(');
  auto comma = script.find(", ", open);
  return {std::stoull(script.substr(open + 1, comma - open - 1)),
          nlohmann::json::parse(script.substr(comma + 2, script.size() - comma - 4))};
}

}  // namespace zelk::shell::policy::test_support
