/*
 * Rebuilds the list of projects from the register in the home directory and the metadata in the
 * project folders. list_sessions_on() reads the records, adds the current path if it is not among
 * them, drops duplicates and folders without `zelk.yaml`, and sorts what remains. project_entry()
 * fills one item, preferring the project's own metadata to the register record and falling back to
 * fixed or computed values. A register or metadata file that does not parse counts as absent and
 * does not fail the call.
 */
#include "commands/project_list.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "commands/common/timestamps.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "lib/json_read.hpp"
#include "lib/path_exists.hpp"
#include "lib/utf8.hpp"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <utility>

namespace zelk::commands {
namespace {

using common::now_text;
using common::sha256_hex;
using common::trim_text;
using onboarding::read_session_meta;
namespace disk = common::disk;

// Matched exactly, case included; `ceo` is a second name for `chief_of_staff`.
const std::vector<std::pair<std::string_view, std::string_view>> kTopologies = {
    {"ceo", "chief_of_staff"}, {"chief_of_staff", "chief_of_staff"}, {"mesh", "mesh"},
    {"captain", "captain"},    {"department", "department"},
};
constexpr std::string_view kDefaultTopology = "captain";

// The pointer leads into `object` and lasts as long as that does. Null stands for absent metadata
// or an absent key, and text_of() accepts it, so the two can be chained.
const Json* member(const std::optional<Json>& object, const char* name) {
  if (!object || !object->is_object()) return nullptr;
  auto found = object->find(name);
  return found == object->end() ? nullptr : &*found;
}

const std::string* text_member(const Json* object, const char* name) {
  if (!object || !object->is_object()) return nullptr;
  auto found = object->find(name);
  if (found == object->end() || !found->is_string()) return nullptr;
  return &found->get_ref<const std::string&>();
}

const std::string* text_of(const Json* value) {
  return value && value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
}

// The last normal component of the path, when it has one.
std::optional<std::string> folder_name(const std::string& path) {
  // `/srv/app/./` gives `app`: trailing slashes and `.` parts are peeled off in turn. `/` and a
  // path ending in `..` give none.
  std::string_view rest = path;
  while (!rest.empty()) {
    while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    std::size_t slash = rest.find_last_of('/');
    std::string_view last = slash == std::string_view::npos ? rest : rest.substr(slash + 1);
    if (last == ".") {
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(0, slash);
      continue;
    }
    if (last.empty() || last == "..") return std::nullopt;
    return std::string(last);
  }
  return std::nullopt;
}

// Takes the metadata's name, then the record's, skipping blank ones but returning the chosen text
// untrimmed.
std::string project_name(const std::optional<Json>& meta, const Json& record, const std::string& path) {
  for (const std::string* name : {text_of(member(meta, "projectName")), text_member(&record, "name")})
    if (name && !trim_text(*name).empty()) return *name;
  // A folder name may hold arbitrary bytes, while JSON text has to be UTF-8.
  if (auto folder = folder_name(path); folder && is_valid_utf8(*folder)) return *folder;
  return "ZELK Project";
}

Json project_entry(const Seams& seams, const Json& record, const std::string& path) {
  std::optional<Json> meta = read_session_meta(path);
  // Ends up as a text in each case, which the sort in list_sessions_on() relies on: get_ref()
  // throws on another type.
  std::string created;
  if (const std::string* at = text_of(member(meta, "createdAt"))) created = *at;
  else if (const std::string* at = text_member(&record, "created")) created = *at;
  else created = now_text(seams);
  const std::string* description = text_of(member(meta, "projectDescription"));
  return Json{
      {"createdAt", created},
      {"description", description ? *description : std::string()},
      {"id", project_id(path)},
      {"name", project_name(meta, record, path)},
      {"sessionPath", path},
      {"teamSize", team_size(path)},
      {"topology", project_topology(member(meta, "leadership"))},
  };
}

}  // namespace

std::string project_id(const std::string& path) { return "project_" + sha256_hex(path).substr(0, 12); }

std::string_view project_topology(const Json* leadership) {
  if (const std::string* value = text_of(leadership))
    for (auto [given, topology] : kTopologies)
      if (given == *value) return topology;
  return kDefaultTopology;
}

std::size_t team_size(const std::string& path) {
  std::string roles = disk::join(path, "roles");
  DIR* folder = ::opendir(roles.c_str());
  if (!folder) return 0;
  std::size_t count = 0;
  while (dirent* entry = ::readdir(folder)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    // lstat() looks at the entry itself, so a link to a folder is not counted.
    if (::lstat(disk::join(roles, name).c_str(), &info) == 0 && S_ISDIR(info.st_mode)) ++count;
  }
  ::closedir(folder);
  return count;
}

Result<Json> list_sessions_on(const Seams& seams, const std::string& current_path) {
  auto home = seams.home();
  if (!home) return fail(home.error());
  Json records = Json::array();
  // A missing, unreadable or non-array register leaves the empty array, and the current project
  // can still be listed.
  if (auto text = disk::read_text(disk::join(*home, ".zelk/sessions.json"))) {
    auto parsed = read_json(*text);
    if (parsed && parsed->is_array()) records = std::move(*parsed);
  }
  bool current_listed = false;
  for (const auto& record : records) {
    const std::string* path = text_member(&record, "path");
    current_listed = current_listed || (path && *path == current_path);
  }
  if (!current_listed) records.push_back(Json{{"created", now_text(seams)}, {"path", current_path}});

  std::set<std::string> seen;
  std::vector<Json> projects;
  for (const auto& record : records) {
    const std::string* path = text_member(&record, "path");
    // insert() reports false for a path seen before, so the first record of a path wins; records
    // without a text path are skipped.
    if (!path || !seen.insert(*path).second) continue;
    if (!path_exists(disk::join(*path, "zelk.yaml"))) continue;
    projects.push_back(project_entry(seams, record, *path));
  }
  // Compared as text, which is time order while the stamps share one format with the largest unit
  // first. Equal stamps keep the order of the records.
  std::stable_sort(projects.begin(), projects.end(), [](const Json& a, const Json& b) {
    return a["createdAt"].get_ref<const std::string&>() > b["createdAt"].get_ref<const std::string&>();
  });
  return Json{{"currentPath", current_path}, {"projects", projects}};
}

}  // namespace zelk::commands
