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
