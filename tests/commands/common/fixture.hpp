#pragma once
// Seams with a ticking clock, counting ids and a fixed environment, so seeded trees come out
// the same on every run, and a scratch home for them.
#include "commands/common/seams.hpp"
#include "support/temp_dir.hpp"

#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace zelk::common::testing {

using zelk::testing::TempDir;
using zelk::testing::write_file;

inline constexpr std::int64_t kStart = 1769850300;  // 2026-01-31T09:05:00Z

struct FixedWorld {
  std::int64_t now = kStart;
  std::uint32_t next_id = 1;
  std::map<std::string, std::string> env;
  std::optional<std::string> user_home;
};

// Each clock read is one second after the previous one, so shared timestamps show.
inline Seams fixed_seams(std::shared_ptr<FixedWorld> world) {
  Seams seams;
  seams.clock = [world] { return world->now++; };
  seams.random = [world] {
    Uuid bytes{};
    std::uint32_t n = world->next_id++;
    bytes[0] = static_cast<std::uint8_t>(n >> 24);
    bytes[1] = static_cast<std::uint8_t>(n >> 16);
    bytes[2] = static_cast<std::uint8_t>(n >> 8);
    bytes[3] = static_cast<std::uint8_t>(n);
    return bytes;
  };
  seams.env = [world](const std::string& name) -> std::optional<std::string> {
    auto found = world->env.find(name);
    if (found == world->env.end()) return std::nullopt;
    return found->second;
  };
  // The application's two home rules over the fixed environment and user database.
  seams.home = [world]() -> Result<std::string> {
    if (auto home = world->env.find("HOME"); home != world->env.end() && !home->second.empty()) return home->second;
    if (world->user_home && !world->user_home->empty()) return *world->user_home;
    return fail("Cannot resolve home directory");
  };
  seams.lenient_home = [world]() -> std::string {
    if (auto home = world->env.find("HOME"); home != world->env.end()) return home->second;
    return world->user_home.value_or(".");
  };
  seams.sync_replacements = false;
  return seams;
}

// A scratch folder with a home inside it, and fixed seams whose HOME points there.
struct ScratchHome {
  TempDir scratch;
  std::shared_ptr<FixedWorld> world = std::make_shared<FixedWorld>();
  Seams seams = fixed_seams(world);
  std::string home = scratch.path("home");

  ScratchHome() { world->env["HOME"] = home; }
};

inline std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline unsigned mode_of(const std::string& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}

}  // namespace zelk::common::testing
