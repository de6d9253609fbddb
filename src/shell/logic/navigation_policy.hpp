#pragma once
// What the main window does with a navigation: the top frame stays on the application's own
// origin; outside web addresses go to the user's default browser; nothing opens a new window.
#include <string_view>

namespace zelk::shell::logic {

enum class NavigationVerdict { Allow, OpenExternally, Refuse };

enum class NavigationKind { Navigation, NewWindow };

NavigationVerdict navigation_verdict(std::string_view uri, NavigationKind kind);

}  // namespace zelk::shell::logic
