#pragma once
// Keeps the main window's top frame on the application's own origin: outside web addresses
// open in the user's default browser, new windows are refused, dropped files do not navigate.
#include <webkit2/webkit2.h>

namespace zelk::shell {

void guard_navigation(WebKitWebView* view);

}  // namespace zelk::shell
