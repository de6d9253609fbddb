#include "commands/onboarding/tree.hpp"

#include "commands/onboarding/disk.hpp"

namespace zelk::onboarding {
namespace {

void make_parent(const std::string& path) {
  if (auto parent = disk::parent_of(path)) (void)disk::make_dirs(*parent);
}

}  // namespace

std::string Tree::path(std::string_view relative) const { return disk::join(root, relative); }

void Tree::folder(std::string_view relative) const { (void)disk::make_dirs(path(relative)); }

void Tree::text(std::string_view relative, std::string_view content) const {
  (void)disk::write_text(path(relative), content);
}

void Tree::json(std::string_view relative, const Json& value) const {
  std::string target = path(relative);
  make_parent(target);
  (void)disk::write_text(target, pretty_json(value));
}

void Tree::json_line(std::string_view relative, const Json& value) const {
  std::string target = path(relative);
  make_parent(target);
  (void)disk::append_text(target, compact_json(value) + "\n");
}

void Tree::empty_if_absent(std::string_view relative) const {
  (void)disk::create_if_absent(path(relative), "", 0666);
}

}  // namespace zelk::onboarding
