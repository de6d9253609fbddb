/*
 * Connects the seams to the real system and resolves the home directory through them. system_seams
 * fills the function members with operating system calls, while strict_home and lenient_home ask
 * only the Seams they are given, so fixed answers can steer them.
 */
#include "commands/onboarding/seams.hpp"

#include <pwd.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zelk::onboarding {
namespace {

Uuid system_random() {
  Uuid bytes{};
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // The call may return fewer bytes than asked, so filled marks where the next one continues; an
    // interrupting signal just repeats it.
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

std::optional<std::string> database_home() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when there is no fixed limit, and 16384 bytes are used then.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir)
    return std::nullopt;
  // pw_dir points into buffer, so the text is copied before buffer is freed.
  return std::string(found->pw_dir);
}

}  // namespace

Seams system_seams() {
  Seams seams;
  seams.clock = [] {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  };
  seams.random = system_random;
  seams.env = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
  seams.user_home = database_home;
  return seams;
}

std::optional<std::string> strict_home(const Seams& seams) {
  if (auto home = seams.env("HOME"); home && !home->empty()) return home;
  if (auto home = seams.user_home(); home && !home->empty()) return home;
  return std::nullopt;
}

// With HOME set to "" this returns "", where strict_home moves on to the user database.
std::string lenient_home(const Seams& seams) {
  if (auto home = seams.env("HOME")) return *home;
  if (auto home = seams.user_home()) return *home;
  return ".";
}

}  // namespace zelk::onboarding
