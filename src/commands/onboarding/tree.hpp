#pragma once
// What every seeding step shares: the session directory, the seams, the role-code index,
// and the best-effort writers for files inside the tree.
#include "commands/common/disk_writer.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/seams.hpp"
#include "commands/common/timestamps.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace zelk::onboarding {

using common::Json;
using common::new_id;
using common::now_text;
using common::Seams;
namespace disk = common::disk;

// What one onboarding may write in all, far above any real project's first files; once a
// write would pass it, that write and every later one is refused.
inline constexpr std::size_t kOnboardWriteLimit = std::size_t{16} << 20;

struct WriteBudget {
  std::size_t left = kOnboardWriteLimit;
  bool exceeded = false;

  bool take(std::size_t bytes) {
    if (exceeded || bytes > left) {
      exceeded = true;
      return false;
    }
    left -= bytes;
    return true;
  }
};

// "Onboarding would write more than 16 MiB".
std::string write_limit_text();

struct Tree {
  std::string root;  // the session directory S
  const Seams& seams;
  const disk::Beneath& under;  // S, opened: no write goes through a link or out of S
  WriteBudget* budget;

  std::string path(std::string_view relative) const;
  std::string now() const { return now_text(seams); }
  std::string id(std::string_view prefix) const { return new_id(seams, prefix); }

  // Steps that must succeed: the file replaced as one step (a temp file renamed over it),
  // appended to, or created when nothing stands there; the cause on failure.
  Result<void> replace(std::string_view relative, std::string_view content) const;
  Result<void> append(std::string_view relative, std::string_view content) const;
  Result<void> create(std::string_view relative, std::string_view content, mode_t mode) const;

  // Best effort: a failure is passed over.
  void folder(std::string_view relative) const;
  void text(std::string_view relative, std::string_view content) const;
  // Creates the parent folder, writes the pretty JSON.
  void json(std::string_view relative, const Json& value) const;
  // Creates the parent folder, appends the compact JSON and a line feed in one write.
  void json_line(std::string_view relative, const Json& value) const;
  // An empty file, only when nothing stands at the path yet.
  void empty_if_absent(std::string_view relative) const;
};

struct RoleEntry {
  std::string agent_id;
  std::string role_slug;
};

// A persona's initials, as given, to its agent id and role slug; a later persona with the
// same initials replaces the earlier one.
using RoleIndex = std::map<std::string, RoleEntry, std::less<>>;

}  // namespace zelk::onboarding
