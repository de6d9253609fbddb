#pragma once
// Where the window's own buttons sit over the page. With the Overlay title bar the close,
// minimise and maximise buttons float over the page's top-left corner; the window tells the
// page how much room they take, as custom properties of the root element, so that the page
// can leave them a gutter:
//   --window-buttons-width, --window-buttons-height  the button area, in CSS pixels
//   --window-buttons-shown                           1
// A page in a plain browser has none of them (and uses its fallbacks).
#include <string>

namespace zelk::shell::logic {

struct ButtonArea {
  int width = 0;
  int height = 0;
};

// The user style sheet that announces the area; empty when no buttons lie over the page.
std::string window_buttons_style(ButtonArea area);

}  // namespace zelk::shell::logic
