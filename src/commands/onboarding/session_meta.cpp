/*
 * Builds and reads the small metadata object kept with a project. session_meta() turns the
 * wizard's config into JSON, and read_session_meta() takes it back from the file that
 * session_meta_path() names, treating its different failures alike as no metadata. Two helpers
 * stand beside them, one pulling texts out of a JSON array and one making a timestamp fit for file
 * names.
 */
#include "commands/onboarding/session_meta.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/timestamps.hpp"
#include "lib/json_read.hpp"

namespace zelk::onboarding {

using common::json_optional_string;
using common::json_string_array;
using common::now_text;
namespace disk = common::disk;

std::string session_meta_path(const std::string& session_dir) {
  return disk::join(session_dir, ".zelk/session-meta.json");
}

std::optional<Json> read_session_meta(const std::string& session_dir) {
  auto text = disk::read_text(session_meta_path(session_dir));
  if (!text) return std::nullopt;
  auto parsed = read_json(*text);
  // Valid JSON such as `[]` is refused too, so callers may look up members at once.
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return std::move(*parsed);
}

Json session_meta(const OnboardConfig& config, const std::string& created_at) {
  // Unset values keep a fixed form: null for calibration, an empty list for frameworks, `general`
  // for the type and an empty text for the role.
  return Json{
      {"calibration", config.calibration.value_or(Json(nullptr))},
      {"createdAt", created_at},
      {"frameworks", json_string_array(config.frameworks.value_or(std::vector<std::string>{}))},
      {"installId", json_optional_string(config.install_id)},
      {"ownerName", json_optional_string(config.owner_name)},
      {"ownerTitle", json_optional_string(config.owner_title)},
      {"projectDescription", json_optional_string(config.project_description)},
      {"projectName", json_optional_string(config.project_name)},
      {"projectType", config.project_type.value_or("general")},
      {"role", config.role.value_or("")},
  };
}

std::vector<std::string> string_elements(const Json* array) {
  std::vector<std::string> out;
  if (!array || !array->is_array()) return out;
  for (const auto& element : *array)
    if (element.is_string()) out.push_back(element.get<std::string>());
  return out;
}

std::string aside_stamp(const Seams& seams) {
  std::string stamp;
  // A time part like `12:30:05` becomes `123005`; other characters stay.
  for (char c : now_text(seams))
    if (c != '-' && c != ':') stamp += c;
  return stamp;
}

}  // namespace zelk::onboarding
