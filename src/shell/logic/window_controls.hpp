#pragma once
// What the configuration lets the owner do to the window with its own controls: which title
// bar buttons it shows, and the page zoom the keyboard shortcuts step through when the window
// takes them.
#include "config/app_config.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zelk::shell::logic {

// The header bar's button layout: at the left, where the page leaves room for them, the close,
// minimise and maximise buttons the configuration allows, in that order ("close,minimize,maximize:").
std::string decoration_layout(const config::WindowConfig& config);

// The page zoom after a key pressed with Control held (the key's name as GDK spells it): "plus",
// "equal" and "KP_Add" one step in, "minus" and "KP_Subtract" one step out, "0" and "KP_0" back
// to 1; none for any other key. The steps are those of kZoomLevels, from the nearest level.
std::optional<double> zoom_after_key(std::string_view key_name, double current);

inline constexpr double kZoomLevels[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

}  // namespace zelk::shell::logic
