#pragma once
// Whole-tree snapshots compared with checked-in expected trees: a manifest of every path
// with its type and mode, and every file's bytes. ZELK_REGENERATE_GOLDEN=1 rewrites them.
#include "commands/common/fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zelk::onboarding::testing {

using common::testing::mode_of;
using common::testing::read_file;
using zelk::testing::TempDir;
using zelk::testing::write_file;

struct Snapshot {
  std::string manifest;
  std::map<std::string, std::string> files;  // relative path -> content
};

inline std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// Paths under `root`; the root's own path inside file contents becomes @ROOT@.
inline Snapshot snapshot(const std::string& root) {
  std::vector<std::filesystem::path> paths;
  for (auto it = std::filesystem::recursive_directory_iterator(root);
       it != std::filesystem::recursive_directory_iterator(); ++it)
    paths.push_back(it->path());
  std::sort(paths.begin(), paths.end());
  Snapshot shot;
  for (const auto& path : paths) {
    std::string relative = std::filesystem::relative(path, root).string();
    auto status = std::filesystem::symlink_status(path);
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", mode_of(path.string()));
    std::string kind = std::filesystem::is_symlink(status)     ? "link"
                       : std::filesystem::is_directory(status) ? "dir "
                                                               : "file";
    shot.manifest += kind + " " + mode + " " + relative;
    if (std::filesystem::is_symlink(status)) shot.manifest += " -> " + std::filesystem::read_symlink(path).string();
    shot.manifest += "\n";
    if (std::filesystem::is_regular_file(status))
      shot.files[relative] = replace_all(read_file(path.string()), root, "@ROOT@");
  }
  return shot;
}

inline std::string golden_dir(const std::string& name) {
  return std::string(ZELK_TEST_SOURCE_DIR) + "/tests/onboarding/golden/" + name;
}

inline void expect_matches_golden(const Snapshot& shot, const std::string& name) {
  const std::string dir = golden_dir(name);
  if (std::getenv("ZELK_REGENERATE_GOLDEN")) {
    std::filesystem::remove_all(dir);
    write_file(dir + "/manifest.txt", shot.manifest);
    for (const auto& [relative, content] : shot.files) write_file(dir + "/tree/" + relative, content);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(dir + "/manifest.txt"))
      << "no golden tree " << dir << " (run with ZELK_REGENERATE_GOLDEN=1)";
  EXPECT_EQ(shot.manifest, read_file(dir + "/manifest.txt")) << name;
  for (const auto& [relative, content] : shot.files)
    EXPECT_EQ(content, read_file(dir + "/tree/" + relative)) << name << ": " << relative;
}

}  // namespace zelk::onboarding::testing
