#pragma once
// What seeding, the credential store and the project list take from the outside world:
// the clock, the random source, the home directory and the environment. Tests pass fixed ones.
#include "lib/result.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zelk::common {

using Uuid = std::array<std::uint8_t, 16>;

struct Seams {
  // Whole seconds since 1970-01-01T00:00:00Z (may be negative).
  std::function<std::int64_t()> clock;
  // 16 bytes from a random source; the system one never yields a predictable value.
  std::function<Uuid()> random;
  // The home directory onboarding and the project list need, or "Cannot resolve home directory".
  std::function<Result<std::string>()> home;
  // The home directory the credential store falls back on (never fails).
  std::function<std::string()> lenient_home;
  // An environment variable (ZELK_HOME), or none when it is not set.
  std::function<std::optional<std::string>(const std::string&)> env;
  // Flush replaced files to disk before they are renamed into place.
  bool sync_replacements = true;
};

// The real clock, `getrandom`, the application's home resolvers and the process environment.
Seams system_seams();

}  // namespace zelk::common
