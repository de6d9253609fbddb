#include "shell/logic/navigation_policy.hpp"

#include "shell/logic/bridge_protocol.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace zelk::shell::logic {

namespace {

bool is_web_address(std::string_view uri) {
  std::string head(uri.substr(0, 8));
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.starts_with("http://") || head.starts_with("https://");
}

}  // namespace

NavigationVerdict navigation_verdict(std::string_view uri, NavigationKind kind) {
  switch (kind) {
    case NavigationKind::Navigation:
      if (is_own_origin(uri)) return NavigationVerdict::Allow;
      return is_web_address(uri) ? NavigationVerdict::OpenExternally : NavigationVerdict::Refuse;
    case NavigationKind::NewWindow:
      return is_web_address(uri) ? NavigationVerdict::OpenExternally : NavigationVerdict::Refuse;
  }
  return NavigationVerdict::Refuse;
}

}  // namespace zelk::shell::logic
