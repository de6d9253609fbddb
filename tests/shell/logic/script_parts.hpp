#pragma once
// Test support: the two parts of an event script, runEvent({event, handler, id, payload});:
// the listener's callback and the event object it is called with.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

namespace zelk::shell::logic::test_support {

inline std::pair<std::uint64_t, nlohmann::json> script_parts(const std::string& script) {
  auto open = script.find('(');
  auto message = nlohmann::json::parse(script.substr(open + 1, script.size() - open - 3));
  auto handler = message.at("handler").get<std::uint64_t>();
  message.erase("handler");
  return {handler, message};
}

}  // namespace zelk::shell::logic::test_support
