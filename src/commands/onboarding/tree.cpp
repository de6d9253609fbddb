/*
 * Carries out the writes of the seeding steps inside the opened session directory, against one
 * shared byte budget. replace(), append() and create() charge the budget first and return the
 * cause of a failure; the void writers that call them discard it. After the budget has refused
 * once, later writes fail too, and its `exceeded` flag still shows that when the result was
 * dropped.
 */
#include "commands/onboarding/tree.hpp"
#include "commands/common/json_print.hpp"

#include "lib/json_write.hpp"

namespace zelk::onboarding {
namespace {

using common::pretty_json;

// For `roles/a/b.json` this makes `roles/a`; a name without a slash needs no folder.
void make_parent(const Tree& tree, std::string_view relative) {
  std::size_t slash = relative.find_last_of('/');
  if (slash != std::string_view::npos) (void)tree.under.make_dirs(relative.substr(0, slash));
}

}  // namespace

std::string write_limit_text() {
  return "Onboarding would write more than " + std::to_string(kOnboardWriteLimit >> 20) + " MiB";
}

std::string Tree::path(std::string_view relative) const { return disk::join(root, relative); }

Result<void> Tree::replace(std::string_view relative, std::string_view content) const {
  // Charged before the write, so the bytes of a write that then fails stay spent.
  if (!budget->take(content.size())) return fail(write_limit_text());
  return under.replace_atomic(relative, content, seams.sync_replacements);
}

Result<void> Tree::append(std::string_view relative, std::string_view content) const {
  if (!budget->take(content.size())) return fail(write_limit_text());
  return under.append_text(relative, content);
}

Result<void> Tree::create(std::string_view relative, std::string_view content, mode_t mode) const {
  if (!budget->take(content.size())) return fail(write_limit_text());
  return under.create_if_absent(relative, content, mode);
}

void Tree::folder(std::string_view relative) const { (void)under.make_dirs(relative); }

void Tree::text(std::string_view relative, std::string_view content) const { (void)replace(relative, content); }

void Tree::json(std::string_view relative, const Json& value) const {
  make_parent(*this, relative);
  (void)replace(relative, pretty_json(value));
}

void Tree::json_line(std::string_view relative, const Json& value) const {
  make_parent(*this, relative);
  (void)append(relative, write_json(value) + "\n");
}

void Tree::empty_if_absent(std::string_view relative) const { (void)create(relative, "", 0666); }

}  // namespace zelk::onboarding
