#pragma once
// What seeding, the credential store and the project list take from the outside world:
// the clock, the random source and the environment. Tests pass fixed ones.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zelk::onboarding {

using Uuid = std::array<std::uint8_t, 16>;

struct Seams {
  // Whole seconds since 1970-01-01T00:00:00Z (may be negative).
  std::function<std::int64_t()> clock;
  // 16 bytes from a random source; the system one never yields a predictable value.
  std::function<Uuid()> random;
  // An environment variable, or none when it is not set.
  std::function<std::optional<std::string>(const std::string&)> env;
  // The current user's home directory from the user database, or none.
  std::function<std::optional<std::string>()> user_home;
  // Flush replaced files to disk before they are renamed into place.
  bool sync_replacements = true;
};

// The real clock, `getrandom`, the process environment and the user database.
Seams system_seams();

// HOME when set and not empty, else the user database's home when not empty, else none.
std::optional<std::string> strict_home(const Seams& seams);
// HOME when set, else the user database, else ".".
std::string lenient_home(const Seams& seams);

inline constexpr const char* kNoHome = "Cannot resolve home directory";

}  // namespace zelk::onboarding
