#include "commands/status.hpp"

#include "lib/file_read.hpp"
#include "lib/json_read.hpp"
#include "lib/path_exists.hpp"

#include <filesystem>

namespace zelk::commands {

namespace {

Json frameworks_of(const std::filesystem::path& meta_path) {
  Json frameworks = Json::array();
  auto text = read_stored_file(meta_path.string());
  if (!text) return frameworks;
  auto meta = read_json(*text);
  if (!meta || !meta->is_object()) return frameworks;
  auto it = meta->find("frameworks");
  if (it == meta->end() || !it->is_array()) return frameworks;
  for (const auto& item : *it)
    if (item.is_string()) frameworks.push_back(item);
  return frameworks;
}

}  // namespace

Json status_of(const std::string& session_dir) {
  // An empty directory text tests the relative paths, as the plain join does.
  std::filesystem::path dir(session_dir);
  return Json{{"frameworks", frameworks_of(dir / ".zelk" / "session-meta.json")},
              {"initialized", path_exists(dir / "zelk.yaml")},
              {"version", kAppVersion}};
}

CommandTask check_status(App& app) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return status_of(session_dir);
}

}  // namespace zelk::commands
