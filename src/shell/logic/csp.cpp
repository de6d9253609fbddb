#include "shell/logic/csp.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

namespace zelk::shell::logic {

// The bridge does not travel over the network, so our own scheme takes the place of a
// command-bridge origin. No outside host is admitted: the page loads, frames and connects
// to nothing beyond its own origin and the local endpoint on port 9200.
const std::vector<CspDirective>& csp_directives() {
  static const std::vector<CspDirective> directives{
      {"default-src", {"'self'"}},
      {"script-src", {"'self'", "'unsafe-inline'"}},
      {"style-src", {"'self'", "'unsafe-inline'"}},
      {"frame-src", {"'none'"}},
      {"connect-src", {"'self'", "zelk:", "http://localhost:9200", "http://127.0.0.1:9200"}},
  };
  return directives;
}

namespace {

std::string join(const std::vector<CspDirective>& directives, const PolicyDigests* digests) {
  std::string out;
  for (const auto& d : directives) {
    if (!out.empty()) out += "; ";
    out += d.name;
    for (auto s : d.sources) {
      out += ' ';
      out += s;
    }
    if (!digests) continue;
    const std::vector<std::string>* extra = nullptr;
    if (d.name == "script-src") extra = &digests->scripts;
    if (d.name == "style-src") extra = &digests->styles;
    if (!extra) continue;
    for (const auto& s : *extra) {
      out += ' ';
      out += s;
    }
  }
  return out;
}

}  // namespace

std::string csp_text() { return join(csp_directives(), nullptr); }

std::string csp_header(const PolicyDigests& digests) { return join(csp_directives(), &digests); }

std::string sha256_source(std::string_view text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  std::array<unsigned char, 4 * ((SHA256_DIGEST_LENGTH + 2) / 3) + 1> b64{};
  int n = EVP_EncodeBlock(b64.data(), digest.data(), static_cast<int>(digest.size()));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64.data()), static_cast<std::size_t>(n)) + "'";
}

}  // namespace zelk::shell::logic
