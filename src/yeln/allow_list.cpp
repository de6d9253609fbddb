#include "yeln/allow_list.hpp"

namespace zelk::yeln {

std::string upstream_host(std::string_view upstream) {
  std::string_view rest = upstream;
  if (auto scheme_end = rest.find("://"); scheme_end != std::string_view::npos) {
    rest.remove_prefix(scheme_end + 3);
  }
  rest = rest.substr(0, rest.find_first_of("/?#"));
  if (auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
  rest = rest.substr(0, rest.find(':'));
  return std::string(rest);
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
    if (i < kProviderHostCount && host.size() > entry.size() && host.ends_with(entry) &&
        host[host.size() - entry.size() - 1] == '.') {
      return true;
    }
  }
  return false;
}

}  // namespace zelk::yeln
