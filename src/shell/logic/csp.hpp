#pragma once
// The content security policy of the main window: the directives as data, the policy text,
// and the header that goes with every HTML document (with the digests of the scripts the
// window injects and of the document's own inline scripts and styles).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::shell::logic {

struct CspDirective {
  std::string_view name;
  std::vector<std::string_view> sources;
};

const std::vector<CspDirective>& csp_directives();

// "<name> <source> <source>; <name> ..." in table order.
std::string csp_text();

struct PolicyDigests {
  std::vector<std::string> scripts;  // each "'sha256-<base64>'"
  std::vector<std::string> styles;
};

// The policy with the digests appended to script-src and style-src.
std::string csp_header(const PolicyDigests& digests);

// "'sha256-" + base64(SHA-256(text)) + "'".
std::string sha256_source(std::string_view text);

}  // namespace zelk::shell::logic
