#include "shell/logic/window_controls.hpp"

#include <array>
#include <iterator>
#include <utility>

namespace zelk::shell::logic {

std::string decoration_layout(const config::WindowConfig& config) {
  const std::array<std::pair<bool, std::string_view>, 3> buttons{{
      {config.closable, "close"},
      {config.minimizable, "minimize"},
      {config.maximizable, "maximize"},
  }};
  std::string layout;
  for (const auto& [shown, name] : buttons) {
    if (!shown) continue;
    if (!layout.empty()) layout += ',';
    layout += name;
  }
  return layout + ':';
}

std::optional<double> zoom_after_key(std::string_view key_name, double current) {
  // A level counts as reached within this much, so that a zoom set from outside between
  // two levels still steps to the next one.
  constexpr double slack = 0.001;
  if (key_name == "0" || key_name == "KP_0") return 1.0;
  if (key_name == "plus" || key_name == "equal" || key_name == "KP_Add") {
    for (double level : kZoomLevels)
      if (level > current + slack) return level;
    return *std::prev(std::end(kZoomLevels));
  }
  if (key_name == "minus" || key_name == "KP_Subtract") {
    for (auto level = std::rbegin(kZoomLevels); level != std::rend(kZoomLevels); ++level)
      if (*level < current - slack) return *level;
    return kZoomLevels[0];
  }
  return std::nullopt;
}

}  // namespace zelk::shell::logic
