/*
 * Turns a request path into a decompressed body with its content type and, for HTML, a policy
 * header. serve_asset cleans the path and tries a fixed list of keys through read_asset; the first
 * that can be read answers, and policy_digests is then asked about that same key. Both lookups are
 * binary searches, so the store's two tables must stay sorted by key.
 */
#include "shell/logic/asset_store.hpp"

#include "lib/utf8.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zelk::shell::logic {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// lower_bound gives the first key not less than the one sought, which may be a different key,
// hence the equality test.
const AssetFile* find_file(const AssetStore& store, std::string_view key) {
  auto it = std::lower_bound(store.files.begin(), store.files.end(), key,
                             [](const AssetFile& f, std::string_view k) { return f.key < k; });
  return it != store.files.end() && it->key == key ? &*it : nullptr;
}

struct MimeType {
  std::string_view extension;
  std::string_view type;
};

constexpr std::array<MimeType, 17> mime_types{{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".mjs", "text/javascript"},
    {".css", "text/css"},
    {".json", "application/json"},
    {".map", "application/json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".jpeg", "image/jpeg"},
    {".gif", "image/gif"},
    {".webp", "image/webp"},
    {".ico", "image/x-icon"},
    {".woff", "font/woff"},
    {".woff2", "font/woff2"},
    {".txt", "text/plain"},
    {".wasm", "application/wasm"},
}};

}  // namespace

std::string percent_decode_lossy(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape counts only with two hex digits after it: "%2F" gives 2 * 16 + 15 = 47, a "/",
    // while "%4" at the end or "%zz" is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  // Repair waits until all bytes are decoded, because one character may span several escapes, as
  // in "%C3%A9".
  return to_valid_utf8(bytes, Utf8Repair::MaximalSubpart);
}

std::optional<std::string> read_asset(const AssetStore& store, std::string_view key) {
  const AssetFile* file = find_file(store, key);
  if (!file) return std::nullopt;
  std::string out(file->size, '\0');
  // Goes in as the buffer's capacity and comes back as the number of bytes written; a count below
  // the recorded size is refused too.
  std::size_t out_size = out.size();
  auto status = BrotliDecoderDecompress(file->compressed.size(), file->compressed.data(), &out_size,
                                        reinterpret_cast<std::uint8_t*>(out.data()));
  if (status != BROTLI_DECODER_RESULT_SUCCESS || out_size != file->size) return std::nullopt;
  return out;
}

PolicyDigests policy_digests(const AssetStore& store, std::string_view key,
                             std::span<const std::string> injected_script_digests) {
  PolicyDigests digests;
  // The injected digests are listed even when the document has no entry of its own.
  digests.scripts.assign(injected_script_digests.begin(), injected_script_digests.end());
  auto it = std::lower_bound(store.documents.begin(), store.documents.end(), key,
                             [](const DocumentDigests& d, std::string_view k) { return d.key < k; });
  if (it != store.documents.end() && it->key == key) {
    digests.scripts.insert(digests.scripts.end(), it->scripts.begin(), it->scripts.end());
    digests.styles.assign(it->styles.begin(), it->styles.end());
  }
  return digests;
}

std::string_view content_type_for(std::string_view path) {
  // The comparison is case-sensitive, so "a.PNG" falls through to the generic type.
  for (const auto& m : mime_types)
    if (path.ends_with(m.extension)) return m.type;
  return "application/octet-stream";
}

Result<ServedAsset> serve_asset(const AssetStore& store, std::string_view request_path,
                                std::span<const std::string> injected_script_digests) {
  std::string_view trimmed = request_path;
  // "/docs/" becomes "docs" and tries "/docs", "/docs.html", "/docs/index.html" and "/index.html"
  // in turn. This slash goes before decoding, so a trailing "%2F" stays in the path.
  if (trimmed.ends_with('/')) trimmed.remove_suffix(1);
  std::string path = percent_decode_lossy(trimmed);
  if (path.starts_with('/')) path.erase(0, 1);
  if (path.empty()) path = "index.html";

  const std::array<std::string, 4> candidates{"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                              "/index.html"};
  for (const auto& key : candidates) {
    auto body = read_asset(store, key);
    // A file that does not decompress is passed over like an absent one.
    if (!body) continue;
    ServedAsset served{
        .key = key, .body = std::move(*body), .content_type = std::string(content_type_for(key)), .csp = std::nullopt};
    // Tests the key that answered, not the request, so a fallback to "/index.html" carries that
    // document's digests.
    if (key.ends_with(".html")) served.csp = csp_header(policy_digests(store, key, injected_script_digests));
    return served;
  }
  return fail("asset not found: " + std::string(request_path));
}

}  // namespace zelk::shell::logic
