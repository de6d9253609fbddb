/*
 * Finds the home directory from the environment first and from the password database only when
 * that gives no answer; the two public functions differ in how they take an empty HOME and a
 * failed lookup.
 */
#include "lib/home.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zelk {
namespace {

std::optional<std::string> home_from_user_database() {
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when it has no fixed limit, so the size is only a first guess.
  std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
  for (;;) {
    passwd entry{};
    passwd* found = nullptr;
    int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    // From 16384 bytes, six doublings reach 1 MiB; ERANGE at that size ends in nullopt below.
    if (rc == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    // A user without an entry gives rc 0 and a null `found`.
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
      return std::nullopt;
    }
    // Copied because pw_dir points into `buffer`, which ends with this call.
    return std::string(found->pw_dir);
  }
}

}  // namespace

std::string resolve_home() {
  // An empty HOME is returned as it is.
  if (const char* home = std::getenv("HOME")) return home;
  return home_from_user_database().value_or(".");
}

Result<std::string> resolve_home_strict() {
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return std::string(home);
  if (auto home = home_from_user_database()) return *home;
  return fail("Cannot resolve home directory");
}

}  // namespace zelk
