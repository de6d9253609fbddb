#pragma once
// Every fallible operation returns its value or the system's own error text.
#include <expected>
#include <string>

namespace zelk {

template <class T>
using Result = std::expected<T, std::string>;

inline std::unexpected<std::string> fail(std::string message) {
  return std::unexpected<std::string>(std::move(message));
}

}  // namespace zelk
