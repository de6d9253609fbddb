#pragma once
// The provider keys on this machine: a global and a per-session `KEY=value` file, and the
// two lists of provider ids whose keys were saved. No value leaves toward the page unmasked.
#include "commands/common/disk_writer.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/seams.hpp"
#include "lib/result.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelk::commands {

using common::Seams;
using Json = nlohmann::json;
namespace disk = common::disk;

using CredentialMap = std::map<std::string, std::string>;

// `$ZELK_HOME/<name>` when ZELK_HOME is set (and valid UTF-8), else `<home>/.zelk/<name>`.
std::string global_credentials_path(const Seams& seams);
std::string credentials_meta_path(const Seams& seams);
std::string session_credentials_path(const std::string& session_dir);

// Upper-case ASCII letters, digits and underscores only, and at least one of them.
bool valid_credential_name(std::string_view name);

// Never fails: a missing or unreadable file is an empty map.
CredentialMap read_credentials(const std::string& path);
// The file's text read as `NAME=value` lines; text that is not UTF-8 gives an empty map.
CredentialMap parse_credentials(std::string_view text);
// `NAME=value` lines in name order with a final line feed; blank values are left out.
std::string credentials_text(const CredentialMap& map);
// Replaces the file (0600, atomically), creating its folder first.
Result<void> write_credentials(const Seams& seams, const std::string& path, const CredentialMap& map);
// For a read-modify-write: the stored map, or the refusal "Failed to write credentials:
// <path> cannot be read as text; fix or remove it" when a file stands there that does not
// read back as text (its content is never replaced by a rewrite).
Result<CredentialMap> load_credentials_for_update(const std::string& path);

std::vector<Json> read_meta_frameworks(const Seams& seams);
// The texts of the global list for a rewrite, or the refusal "Failed to write credentials
// metadata: <path> cannot be read as a JSON object; fix or remove it".
Result<std::vector<std::string>> load_meta_frameworks_for_update(const Seams& seams);
Result<void> update_credentials_meta(const Seams& seams, const std::string& framework, bool add);

// First 6 bytes, "...", last 4 bytes for values over 10 bytes; "••••" otherwise, and also
// when a cut would fall inside a multi-byte character.
std::string mask_secret(std::string_view value);

// Held across each read-modify-write of the store's files: advisory locks beside the two
// credential files and the two lists, so two routes (or a route and onboarding) never lose
// one another's change, in this process or another.
Result<std::vector<disk::FileLock>> lock_credential_store(const Seams& seams, const std::string& session_dir);

// The three routes.
Json list_credentials_on(const Seams& seams, const std::string& session_dir);
Result<Json> upsert_credential_on(const Seams& seams, const std::string& session_dir, const std::optional<Json>& body);
Result<Json> remove_credential_on(const Seams& seams, const std::string& session_dir, const std::optional<Json>& body);

// Onboarding's credential step: the kept entries of the wizard's `credentials` object.
CredentialMap kept_wizard_credentials(const Json& credentials);

}  // namespace zelk::commands
