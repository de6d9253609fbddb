#include "app/session_choice.hpp"

#include "lib/file_read.hpp"
#include "lib/json_read.hpp"
#include "lib/path_exists.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace zelk {
namespace {

namespace fs = std::filesystem;

struct Candidate {
  std::string path;
  std::string created;
};

bool holds_config(const std::string& dir) { return path_exists(fs::path(dir) / "zelk.yaml"); }

std::vector<Candidate> candidates_from(const std::string& text) {
  // A byte-order mark is not JSON, and the reader does not skip one.
  auto register_json = read_json(text);
  if (!register_json || !register_json->is_array()) return {};
  std::vector<Candidate> kept;
  for (const auto& element : *register_json) {
    if (!element.is_object()) continue;
    auto path = element.find("path");
    auto created = element.find("created");
    if (path == element.end() || !path->is_string()) continue;
    if (created == element.end() || !created->is_string()) continue;
    if (!holds_config(path->get<std::string>())) continue;
    kept.push_back({path->get<std::string>(), created->get<std::string>()});
  }
  return kept;
}

}  // namespace

std::string choose_session_dir(const std::string& home) {
  const fs::path global = fs::path(home) / ".zelk";
  // Runs on the window's main thread: a FIFO or a device in the register's place must
  // neither block nor be read without end; it counts as no register.
  auto text = read_stored_file((global / "sessions.json").string());
  if (!text) return global.string();
  auto kept = candidates_from(*text);
  if (kept.empty()) return global.string();
  // Newest first by plain byte order of `created`; equal texts keep their file order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const Candidate& a, const Candidate& b) { return a.created > b.created; });
  return kept.front().path;
}

}  // namespace zelk
