/*
 * Cuts the host and port out of an upstream's text and decides whether that host may be used. The
 * host and the port text are taken from the same slice, so both readings agree on where the
 * authority ends. Nothing is lowercased or decoded on the way: a host in capitals passes the
 * DNS-name test but matches no list entry.
 */
#include "yeln/allow_list.hpp"

namespace zelk::yeln {

namespace {

// The host and port of an upstream: after the first "://" (or the whole text), up to the
// first "/", "?" or "#", without any user-info up to the last "@".
std::string_view host_and_port(std::string_view upstream) {
  std::string_view rest = upstream;
  if (auto scheme_end = rest.find("://"); scheme_end != std::string_view::npos) {
    rest.remove_prefix(scheme_end + 3);
  }
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  return rest;
}

}  // namespace

std::string upstream_host(std::string_view upstream) {
  std::string_view rest = host_and_port(upstream);
  return std::string(rest.substr(0, rest.find(':')));
}

std::optional<std::string_view> upstream_port_text(std::string_view upstream) {
  std::string_view rest = host_and_port(upstream);
  auto colon = rest.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return rest.substr(colon + 1);
}

bool is_port_text(std::string_view text) {
  // Five digits keep the value at 99999 or less, so the sum cannot overflow; leading zeros pass,
  // as in "00080".
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value >= 1 && value <= 65535;
}

namespace {

bool is_label_character(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

bool is_dns_name(std::string_view host) {
  std::size_t label = 0;
  for (char c : host) {
    if (c == '.') {
      if (label == 0) return false;
      label = 0;
    } else if (is_label_character(c)) {
      ++label;
    } else {
      return false;
    }
  }
  // An empty host, or one ending in a dot, arrives here with label at 0 and is refused.
  return label > 0;
}

}  // namespace

std::optional<std::string> upstream_dns_host(std::string_view upstream) {
  std::string host = upstream_host(upstream);
  if (!is_dns_name(host)) return std::nullopt;
  return host;
}

bool is_allowed_host(std::string_view host) {
  for (std::size_t i = 0; i < kAllowedHosts.size(); ++i) {
    std::string_view entry = kAllowedHosts[i];
    if (host == entry) return true;
    // The size test keeps the index below from wrapping, and the dot test makes "a.claude.ai" pass
    // while "notclaude.ai" fails.
    if (i < kProviderHostCount && host.size() > entry.size() && host.ends_with(entry) &&
        host[host.size() - entry.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

}  // namespace zelk::yeln
