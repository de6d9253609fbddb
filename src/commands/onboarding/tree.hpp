#pragma once
// What every seeding step shares: the session directory, the seams, the role-code index,
// and the best-effort writers for files inside the tree.
#include "commands/onboarding/seams.hpp"
#include "commands/onboarding/text.hpp"

#include <map>
#include <string>
#include <string_view>

namespace zelk::onboarding {

struct Tree {
  std::string root;  // the session directory S
  const Seams& seams;

  std::string path(std::string_view relative) const;
  std::string now() const { return now_text(seams); }
  std::string id(std::string_view prefix) const { return new_id(seams, prefix); }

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
