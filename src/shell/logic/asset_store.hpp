#pragma once
// The embedded page: brotli-compressed files keyed by path (generated at build time), and
// how a request from the web view for a path is answered.
#include "lib/result.hpp"
#include "shell/logic/csp.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zelk::shell::logic {

struct AssetFile {
  std::string_view key;  // "/assets/index-….js"
  std::span<const unsigned char> compressed;
  std::size_t size = 0;  // bytes once decompressed
};

// Digests of one HTML document's inline scripts and styles.
struct DocumentDigests {
  std::string_view key;
  std::span<const std::string_view> scripts;
  std::span<const std::string_view> styles;
};

struct AssetStore {
  std::span<const AssetFile> files;            // sorted by key, byte order
  std::span<const DocumentDigests> documents;  // sorted by key
};

// The store generated from the built page (linked into the desktop program only).
const AssetStore& embedded_assets();

// Percent-decodes, then makes the bytes valid UTF-8: each maximal invalid subpart becomes U+FFFD.
std::string percent_decode_lossy(std::string_view text);

// The file's bytes, decompressed into a new buffer; none when absent or undecodable.
std::optional<std::string> read_asset(const AssetStore& store, std::string_view key);

// The document's own digests plus the injected scripts' digests (scripts first).
PolicyDigests policy_digests(const AssetStore& store, std::string_view key,
                             std::span<const std::string> injected_script_digests);

std::string_view content_type_for(std::string_view path);

struct ServedAsset {
  std::string key;  // the file that answered, with its leading "/"
  std::string body;
  std::string content_type;
  std::optional<std::string> csp;  // HTML only
};

// Answers a request path: drop one trailing "/", percent-decode, drop one leading "/",
// empty -> "index.html"; then the path, path.html, path/index.html, index.html.
Result<ServedAsset> serve_asset(const AssetStore& store, std::string_view request_path,
                                std::span<const std::string> injected_script_digests);

}  // namespace zelk::shell::logic
