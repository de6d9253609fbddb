#include "commands/credential_store.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "lib/file_read.hpp"
#include "lib/json_read.hpp"
#include "lib/utf8.hpp"

namespace zelk::commands {
namespace {

using common::json_string_array;
using common::pretty_json;
using common::trim_text;
using onboarding::read_session_meta;
using onboarding::session_meta_path;
using onboarding::string_elements;

constexpr const char* kBullets = "\u2022\u2022\u2022\u2022";

std::string global_file(const Seams& seams, std::string_view name) {
  if (auto zelk_home = seams.env("ZELK_HOME"); zelk_home && is_valid_utf8(*zelk_home))
    return zelk_home->empty() ? std::string(name) : disk::join(*zelk_home, name);
  return disk::join(disk::join(seams.lenient_home(), ".zelk"), name);
}

// Creates the folder a store file goes into; a bare file name lives in the working folder.
Result<void> make_parent(const std::string& path, const char* invalid) {
  if (path.empty() || path.back() == '/') return fail(invalid);
  auto parent = disk::parent_of(path);
  if (!parent) return {};
  if (auto made = disk::make_dirs(*parent); !made)
    return fail("Failed to create credentials directory: " + made.error());
  return {};
}

// What a rewrite must keep: a regular file (or a link to one) at the path. Nothing there, or
// anything else (a folder, a dangling link), holds nothing to keep and is left for the write
// to replace or report.
bool holds_nothing_to_keep(const std::string& path) { return !disk::exists_no_follow(path) || !disk::is_regular(path); }

std::string unreadable(const std::string& what, const std::string& path, const std::string& as) {
  return "Failed to write " + what + ": " + path + " cannot be read as " + as + "; fix or remove it";
}

// A file that could not be read at all (the reader's text names it and why).
std::string unread(const std::string& what, const std::string& read_error) {
  return "Failed to write " + what + ": " + read_error + "; fix or remove it";
}

// The stored JSON object of a list file, none when there is no file.
Result<std::optional<Json>> load_json_object(const std::string& path, const std::string& what) {
  if (holds_nothing_to_keep(path)) return std::optional<Json>{};
  auto text = read_stored_file(path);
  if (!text) return fail(unread(what, text.error()));
  auto parsed = read_json(*text);
  if (!parsed || !parsed->is_object()) return fail(unreadable(what, path, "a JSON object"));
  return std::optional<Json>{std::move(*parsed)};
}

Result<void> write_meta_frameworks(const Seams& seams, const std::vector<std::string>& list) {
  std::string path = credentials_meta_path(seams);
  if (auto made = make_parent(path, "Invalid credentials metadata path"); !made) return made;
  Json content{{"frameworks", json_string_array(list)}};
  if (auto wrote = disk::replace_atomic(path, pretty_json(content), 0600, seams.sync_replacements); !wrote)
    return fail("Failed to write credentials metadata: " + wrote.error());
  return {};
}

Result<Json> load_session_meta_for_update(const std::string& session_dir) {
  auto stored = load_json_object(session_meta_path(session_dir), "session metadata");
  if (!stored) return fail(stored.error());
  return stored->value_or(Json::object());
}

Result<void> write_session_meta(const Seams& seams, const std::string& session_dir, const Json& meta) {
  if (auto made = disk::make_dirs(disk::join(session_dir, ".zelk")); !made)
    return fail("Failed to create .zelk: " + made.error());
  if (auto wrote = disk::replace_atomic(session_meta_path(session_dir), pretty_json(meta), std::nullopt,
                                        seams.sync_replacements);
      !wrote)
    return fail("Failed to write session metadata: " + wrote.error());
  return {};
}

void change_list(std::vector<std::string>& list, const std::string& id, bool add) {
  if (add) {
    for (const auto& held : list)
      if (held == id) return;
    list.push_back(id);
    return;
  }
  std::erase(list, id);
}

struct NameRequest {
  std::string framework;
  std::string name;
};

// Steps shared by upsert and remove: the body, the framework, the name (its character
// test is left to the caller, since the upsert tests the value first).
Result<NameRequest> read_name_request(const std::optional<Json>& body) {
  if (!body || !body->is_object()) return fail("Missing request body");
  NameRequest request;
  if (auto framework = body->find("framework"); framework != body->end() && framework->is_string())
    request.framework = framework->get<std::string>();
  auto name = body->find("envVar");
  if (name == body->end()) name = body->find("env_var");
  if (name == body->end() || !name->is_string()) return fail("envVar is required");
  request.name = name->get<std::string>();
  return request;
}

void set_frameworks(Json& meta, std::vector<std::string> list) { meta["frameworks"] = json_string_array(list); }

// One change of a name (a value to store, or none to remove) and of a framework in both
// lists. Every file it rewrites is read first, so a file that cannot be read back stops the
// change before anything is written; the writes then go in the order session file, global
// file, session list, global list, and stop at the first failure.
Result<void> change_store(const Seams& seams, const std::string& session_dir, const std::string& name,
                          const std::optional<std::string>& value, const std::string& framework, bool add) {
  const std::string session_path = session_credentials_path(session_dir);
  const std::string global_path = global_credentials_path(seams);
  auto held = lock_credential_store(seams, session_dir);
  if (!held) return fail(held.error());

  auto session = load_credentials_for_update(session_path);
  if (!session) return fail(session.error());
  auto global = load_credentials_for_update(global_path);
  if (!global) return fail(global.error());
  Result<Json> meta = Json::object();
  Result<std::vector<std::string>> global_ids = std::vector<std::string>{};
  if (!framework.empty()) {
    meta = load_session_meta_for_update(session_dir);
    if (!meta) return fail(meta.error());
    global_ids = load_meta_frameworks_for_update(seams);
    if (!global_ids) return fail(global_ids.error());
  }

  for (auto* map : {&*session, &*global}) {
    if (value) (*map)[name] = *value;
    else map->erase(name);
  }
  if (auto wrote = write_credentials(seams, session_path, *session); !wrote) return wrote;
  if (auto wrote = write_credentials(seams, global_path, *global); !wrote) return wrote;
  if (framework.empty()) return {};

  auto member = meta->find("frameworks");
  std::vector<std::string> session_ids = string_elements(member == meta->end() ? nullptr : &*member);
  change_list(session_ids, framework, add);
  set_frameworks(*meta, std::move(session_ids));
  if (auto wrote = write_session_meta(seams, session_dir, *meta); !wrote) return wrote;
  change_list(*global_ids, framework, add);
  return write_meta_frameworks(seams, *global_ids);
}

}  // namespace

Result<std::vector<disk::FileLock>> lock_credential_store(const Seams& seams, const std::string& session_dir) {
  std::vector<std::string> files{session_credentials_path(session_dir), global_credentials_path(seams),
                                 session_meta_path(session_dir), credentials_meta_path(seams)};
  for (const auto& file : files)
    if (auto made = make_parent(file, "Invalid credentials path"); !made) return fail(made.error());
  auto held = disk::lock_beside(std::move(files));
  if (!held) return fail("Failed to lock credentials: " + held.error());
  return held;
}

std::string global_credentials_path(const Seams& seams) { return global_file(seams, "credentials.env"); }
std::string credentials_meta_path(const Seams& seams) { return global_file(seams, "credentials-meta.json"); }
std::string session_credentials_path(const std::string& session_dir) {
  return disk::join(session_dir, ".zelk/credentials.env");
}

bool valid_credential_name(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

CredentialMap read_credentials(const std::string& path) {
  auto text = disk::read_text(path);
  return text ? parse_credentials(*text) : CredentialMap{};
}

CredentialMap parse_credentials(std::string_view text) {
  CredentialMap map;
  if (!is_valid_utf8(text)) return map;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trim_text(line);
    if (line.empty() || line.front() == '#') continue;
    std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0) continue;
    map[std::string(line.substr(0, equals))] = std::string(line.substr(equals + 1));
  }
  return map;
}

std::string credentials_text(const CredentialMap& map) {
  std::string out;
  for (const auto& [name, value] : map) {
    // An empty name would write a line every read skips; blank values are not kept.
    if (name.empty() || trim_text(value).empty()) continue;
    if (!out.empty()) out += '\n';
    out += name + "=" + value;
  }
  if (!out.empty()) out += '\n';
  return out;
}

Result<void> write_credentials(const Seams& seams, const std::string& path, const CredentialMap& map) {
  if (auto made = make_parent(path, "Invalid credentials path"); !made) return made;
  if (auto wrote = disk::replace_atomic(path, credentials_text(map), 0600, seams.sync_replacements); !wrote)
    return fail("Failed to write credentials: " + wrote.error());
  return {};
}

Result<CredentialMap> load_credentials_for_update(const std::string& path) {
  if (holds_nothing_to_keep(path)) return CredentialMap{};
  auto text = read_stored_file(path);
  if (!text) return fail(unread("credentials", text.error()));
  if (!is_valid_utf8(*text)) return fail(unreadable("credentials", path, "text"));
  return parse_credentials(*text);
}

Result<std::vector<std::string>> load_meta_frameworks_for_update(const Seams& seams) {
  auto stored = load_json_object(credentials_meta_path(seams), "credentials metadata");
  if (!stored) return fail(stored.error());
  if (!*stored) return std::vector<std::string>{};
  auto member = (*stored)->find("frameworks");
  return string_elements(member == (*stored)->end() ? nullptr : &*member);
}

std::vector<Json> read_meta_frameworks(const Seams& seams) {
  auto text = disk::read_text(credentials_meta_path(seams));
  if (!text) return {};
  auto parsed = read_json(*text);
  if (!parsed || !parsed->is_object()) return {};
  auto list = parsed->find("frameworks");
  if (list == parsed->end() || !list->is_array()) return {};
  return std::vector<Json>(list->begin(), list->end());
}

Result<void> update_credentials_meta(const Seams& seams, const std::string& framework, bool add) {
  if (framework.empty()) return {};
  auto list = load_meta_frameworks_for_update(seams);
  if (!list) return fail(list.error());
  change_list(*list, framework, add);
  return write_meta_frameworks(seams, *list);
}

std::string mask_secret(std::string_view value) {
  if (value.size() <= 10) return kBullets;
  auto continuation = [&](std::size_t at) { return (static_cast<unsigned char>(value[at]) & 0xC0) == 0x80; };
  std::size_t tail = value.size() - 4;
  if (continuation(6) || continuation(tail)) return kBullets;
  return std::string(value.substr(0, 6)) + "..." + std::string(value.substr(tail));
}

Json list_credentials_on(const Seams& seams, const std::string& session_dir) {
  std::vector<std::string> frameworks;
  auto add_texts = [&](const std::vector<std::string>& ids) {
    for (const auto& id : ids) change_list(frameworks, id, true);
  };
  Json global_ids = read_meta_frameworks(seams);
  add_texts(string_elements(&global_ids));
  if (auto meta = read_session_meta(session_dir)) {
    auto member = meta->find("frameworks");
    add_texts(string_elements(member == meta->end() ? nullptr : &*member));
  }

  CredentialMap merged = read_credentials(global_credentials_path(seams));
  for (auto& [name, value] : read_credentials(session_credentials_path(session_dir))) merged[name] = value;
  Json masked = Json::object();
  for (const auto& [name, value] : merged) masked[name] = mask_secret(value);
  return Json{{"credentials", masked}, {"frameworks", json_string_array(frameworks)}};
}

Result<Json> upsert_credential_on(const Seams& seams, const std::string& session_dir, const std::optional<Json>& body) {
  auto request = read_name_request(body);
  if (!request) return fail(request.error());
  auto value = body->find("value");
  if (value == body->end() || !value->is_string() || trim_text(value->get_ref<const std::string&>()).empty())
    return fail("Credential value is required");
  std::string stored(trim_text(value->get_ref<const std::string&>()));
  // One line per entry: a line break inside would split the value into another entry.
  if (stored.find_first_of("\r\n") != std::string::npos) return fail("Credential value must be a single line");
  if (!valid_credential_name(request->name)) return fail("Invalid env var");
  if (auto changed = change_store(seams, session_dir, request->name, stored, request->framework, true); !changed)
    return fail(changed.error());
  return Json{{"maskedKey", mask_secret(stored)}, {"ok", true}};
}

Result<Json> remove_credential_on(const Seams& seams, const std::string& session_dir, const std::optional<Json>& body) {
  auto request = read_name_request(body);
  if (!request) return fail(request.error());
  if (!valid_credential_name(request->name)) return fail("Invalid env var");
  if (auto changed = change_store(seams, session_dir, request->name, std::nullopt, request->framework, false); !changed)
    return fail(changed.error());
  return Json{{"ok", true}};
}

CredentialMap kept_wizard_credentials(const Json& credentials) {
  CredentialMap kept;
  for (const auto& [name, value] : credentials.items()) {
    if (!valid_credential_name(name) || !value.is_string()) continue;
    std::string_view text = value.get_ref<const std::string&>();
    text = text.substr(0, text.find('\n'));
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    text = trim_text(text);
    if (!text.empty()) kept[name] = std::string(text);
  }
  return kept;
}

}  // namespace zelk::commands
