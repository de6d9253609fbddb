/*
 * Binds the seams to the real system: clock, random source, home resolvers and environment.
 */
#include "commands/common/seams.hpp"

#include "lib/home.hpp"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zelk::common {
namespace {

// getrandom may return fewer bytes than asked, so the loop asks for the rest: after 10 of 16 it
// requests 6 more at offset 10. An interrupted call is repeated.
Uuid system_random() {
  Uuid bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      // Identifiers and tokens must never come from a predictable source.
      std::fprintf(stderr, "[zelk] random source failed: %s\n", std::strerror(errno));
      std::abort();
    }
    filled += static_cast<std::size_t>(got);
  }
  return bytes;
}

}  // namespace

Seams system_seams() {
  Seams seams;
  seams.clock = [] {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  };
  seams.random = system_random;
  seams.home = resolve_home_strict;
  seams.lenient_home = resolve_home;
  seams.env = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    // Only an unset variable gives none; one set to nothing gives an empty string. The value is
    // copied because a later change of the environment may invalidate the pointer.
    if (!value) return std::nullopt;
    return std::string(value);
  };
  return seams;
}

}  // namespace zelk::common
