#include "shell/logic/window_buttons.hpp"

namespace zelk::shell::logic {

std::string window_buttons_style(ButtonArea area) {
  if (area.width <= 0 || area.height <= 0) return {};
  return ":root { --window-buttons-width: " + std::to_string(area.width) +
         "px; --window-buttons-height: " + std::to_string(area.height) + "px; --window-buttons-shown: 1; }";
}

}  // namespace zelk::shell::logic
