#pragma once
// Which upstreams the proxy may be started for: the host taken from the upstream text,
// tested against a fixed list of harness endpoints.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelk::yeln {

// In test order. The first four are provider hosts, whose subdomains are allowed too;
// the last two match only exactly.
inline constexpr std::array<std::string_view, 6> kAllowedHosts{
    "claude.ai",          // the web chat application
    "api.anthropic.com",  // its public API
    "api.openai.com",
    "generativelanguage.googleapis.com",  // the Gemini API
    "localhost",
    "127.0.0.1",
};
inline constexpr std::size_t kProviderHostCount = 4;

// The host part of an upstream: after the first "://" (or the whole text), up to the
// first "/", "?" or "#", without any user-info up to the last "@" and without the port.
std::string upstream_host(std::string_view upstream);

// What follows the first ":" of an upstream's host and port (the text upstream_host cuts
// off); nothing when there is no ":".
std::optional<std::string_view> upstream_port_text(std::string_view upstream);

// A port: one to five ASCII digits naming 1-65535.
bool is_port_text(std::string_view text);

// The host an upstream is both tested against the list with and connected to: its host
// part when that is a DNS name (labels of ASCII letters, digits and "-" between single
// dots, "127.0.0.1" among them), nothing otherwise. A percent escape, a NUL or any other
// character would let the URL parser or the resolver read another host than the one
// tested ("a%00.claude.ai" resolves as "a").
std::optional<std::string> upstream_dns_host(std::string_view upstream);

// Byte-for-byte: an entry itself, or a subdomain of one of the provider entries.
bool is_allowed_host(std::string_view host);

}  // namespace zelk::yeln
