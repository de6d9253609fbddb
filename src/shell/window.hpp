#pragma once
// The main window: size, minimum size, title, icon and title bar around the web view.
#include "config/app_config.hpp"
#include "shell/logic/window_buttons.hpp"

#include <gtk/gtk.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace zelk::shell {

// Builds (does not show) the window holding `content`.
//
// Title-bar style Overlay with a hidden title: the window draws its own decorations with no
// title bar of its own; the content fills the whole window, and a small transparent header
// bar holding only the window buttons floats over its top-left corner (dragging its empty
// part moves the window). The title is set on the window but shown nowhere in it.
GtkWindow* create_main_window(const config::WindowConfig& config, const config::WindowIcon& icon, GtkWidget* content);

// The room the window buttons take over the page's top-left corner, in logical pixels; none
// unless they float over the page (title-bar style Overlay).
logic::ButtonArea window_buttons_area(GtkWindow* window);

// The window read-outs the page may ask for ("inner_size", "outer_size", "scale_factor",
// "title", "is_maximized", ...), in physical pixels; none for any other name.
std::optional<nlohmann::json> query_window(GtkWindow* window, GtkWidget* content, std::string_view command);

}  // namespace zelk::shell
