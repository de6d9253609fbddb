#include "shell/window.hpp"

#include "shell/logic/window_controls.hpp"

#include <string>

namespace zelk::shell {

namespace {

// The floating button area of an Overlay window, kept on the window for its extent.
constexpr const char* buttons_key = "zelk-window-buttons";
// Whether the configuration lets the owner maximise and minimise the window, kept on it.
constexpr const char* maximizable_key = "zelk-maximizable";
constexpr const char* minimizable_key = "zelk-minimizable";

bool window_flag(GtkWindow* window, const char* key) {
  return GPOINTER_TO_INT(g_object_get_data(G_OBJECT(window), key)) != 0;
}

constexpr const char* title_bar_css = R"css(
headerbar.zelk-title-bar {
  background: transparent;
  background-image: none;
  border: none;
  box-shadow: none;
  min-height: 0;
  padding: 4px 8px;
}
.zelk-title-bar-area { background: transparent; }
)css";

void install_css() {
  // The window's own background is the page's, so nothing light shows before the page draws.
  std::string css = std::string(title_bar_css) +
                    "window.zelk-main-window { background-color: " + std::string(config::page_background) + "; }\n";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

gboolean on_title_bar_press(GtkWidget* area, GdkEventButton* event, gpointer) {
  if (event->button != GDK_BUTTON_PRIMARY) return FALSE;
  auto* window = GTK_WINDOW(gtk_widget_get_toplevel(area));
  if (event->type == GDK_2BUTTON_PRESS) {
    if (!window_flag(window, maximizable_key)) return TRUE;
    if (gtk_window_is_maximized(window)) gtk_window_unmaximize(window);
    else gtk_window_maximize(window);
    return TRUE;
  }
  if (event->type != GDK_BUTTON_PRESS) return FALSE;
  gtk_window_begin_move_drag(window, static_cast<int>(event->button), static_cast<int>(event->x_root),
                             static_cast<int>(event->y_root), event->time);
  return TRUE;
}

GtkWidget* window_buttons(bool transparent_only, const char* shown_title, const std::string& layout) {
  GtkWidget* bar = gtk_header_bar_new();
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);
  gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), layout.c_str());
  if (shown_title) gtk_header_bar_set_title(GTK_HEADER_BAR(bar), shown_title);
  else gtk_header_bar_set_custom_title(GTK_HEADER_BAR(bar), gtk_label_new(nullptr));
  gtk_style_context_add_class(gtk_widget_get_style_context(bar), "zelk-title-bar");
  if (transparent_only) return bar;
  GtkWidget* area = gtk_event_box_new();
  gtk_widget_set_halign(area, GTK_ALIGN_START);
  gtk_widget_set_valign(area, GTK_ALIGN_START);
  gtk_style_context_add_class(gtk_widget_get_style_context(area), "zelk-title-bar-area");
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(area), FALSE);
  gtk_container_add(GTK_CONTAINER(area), bar);
  g_signal_connect(area, "button-press-event", G_CALLBACK(on_title_bar_press), nullptr);
  return area;
}

void set_icon(GtkWindow* window, const config::WindowIcon& icon) {
  GBytes* bytes = g_bytes_new(icon.data(), icon.size());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, config::icon_side,
                                                config::icon_side, config::icon_side * 4);
  gtk_window_set_icon(window, pixbuf);
  g_object_unref(pixbuf);
  g_bytes_unref(bytes);
}

// The window manager's own maximise and minimise (title bar double-click, keyboard, menu)
// follow the configuration as the buttons do; set once the window has its surface.
void on_realize(GtkWidget* widget, gpointer) {
  auto* window = GTK_WINDOW(widget);
  bool maximizable = window_flag(window, maximizable_key);
  bool minimizable = window_flag(window, minimizable_key);
  if (maximizable && minimizable) return;
  // With GDK_FUNC_ALL the other bits name what is taken away.
  int taken = GDK_FUNC_ALL;
  if (!maximizable) taken |= GDK_FUNC_MAXIMIZE;
  if (!minimizable) taken |= GDK_FUNC_MINIMIZE;
  gdk_window_set_functions(gtk_widget_get_window(widget), static_cast<GdkWMFunction>(taken));
}

}  // namespace

GtkWindow* create_main_window(const config::WindowConfig& config, const config::WindowIcon& icon, GtkWidget* content) {
  install_css();
  auto* window = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_style_context_add_class(gtk_widget_get_style_context(GTK_WIDGET(window)), "zelk-main-window");
  gtk_window_set_title(window, config.title.c_str());
  gtk_window_set_default_size(window, config.size.width, config.size.height);
  gtk_window_set_resizable(window, config.resizable);
  gtk_window_set_deletable(window, config.closable);
  gtk_window_set_decorated(window, config.decorations);
  g_object_set_data(G_OBJECT(window), maximizable_key, GINT_TO_POINTER(config.maximizable ? 1 : 0));
  g_object_set_data(G_OBJECT(window), minimizable_key, GINT_TO_POINTER(config.minimizable ? 1 : 0));
  g_signal_connect(window, "realize", G_CALLBACK(on_realize), nullptr);
  set_icon(window, icon);
  if (config.min_size) gtk_widget_set_size_request(content, config.min_size->width, config.min_size->height);
  if (config.max_size) {
    GdkGeometry hints{};
    hints.max_width = config.max_size->width;
    hints.max_height = config.max_size->height;
    gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MAX_SIZE);
  }

  const char* shown_title = config.hidden_title ? nullptr : config.title.c_str();
  const std::string layout = logic::decoration_layout(config);
  switch (config.title_bar_style) {
    case config::TitleBarStyle::Visible:
      gtk_container_add(GTK_CONTAINER(window), content);
      break;
    case config::TitleBarStyle::Transparent:
      gtk_window_set_titlebar(window, window_buttons(true, shown_title, layout));
      gtk_container_add(GTK_CONTAINER(window), content);
      break;
    case config::TitleBarStyle::Overlay: {
      // An empty, never-shown title bar: the window keeps its own decorations (borders,
      // shadow, resizing) without a title bar strip.
      GtkWidget* no_title_bar = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
      gtk_widget_set_no_show_all(no_title_bar, TRUE);
      gtk_window_set_titlebar(window, no_title_bar);
      GtkWidget* overlay = gtk_overlay_new();
      gtk_container_add(GTK_CONTAINER(overlay), content);
      GtkWidget* buttons = window_buttons(false, shown_title, layout);
      gtk_overlay_add_overlay(GTK_OVERLAY(overlay), buttons);
      gtk_container_add(GTK_CONTAINER(window), overlay);
      g_object_set_data(G_OBJECT(window), buttons_key, buttons);
      break;
    }
  }
  return window;
}

logic::ButtonArea window_buttons_area(GtkWindow* window) {
  auto* buttons = static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(window), buttons_key));
  if (!buttons) return {};
  GtkRequisition natural{};
  gtk_widget_get_preferred_size(buttons, nullptr, &natural);
  return {.width = natural.width, .height = natural.height};
}

std::optional<nlohmann::json> query_window(GtkWindow* window, GtkWidget* content, std::string_view command) {
  int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
  GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
  auto state = surface ? gdk_window_get_state(surface) : GdkWindowState{};
  if (command == "inner_size") {
    GtkAllocation a;
    gtk_widget_get_allocation(content, &a);
    return nlohmann::json{{"height", a.height * scale}, {"width", a.width * scale}};
  }
  if (command == "outer_size") {
    int width = 0, height = 0;
    gtk_window_get_size(window, &width, &height);
    return nlohmann::json{{"height", height * scale}, {"width", width * scale}};
  }
  if (command == "scale_factor") return nlohmann::json(static_cast<double>(scale));
  if (command == "title") return nlohmann::json(gtk_window_get_title(window) ? gtk_window_get_title(window) : "");
  if (command == "is_maximized") return nlohmann::json(static_cast<bool>(gtk_window_is_maximized(window)));
  if (command == "is_fullscreen") return nlohmann::json((state & GDK_WINDOW_STATE_FULLSCREEN) != 0);
  if (command == "is_minimized") return nlohmann::json((state & GDK_WINDOW_STATE_ICONIFIED) != 0);
  if (command == "is_focused") return nlohmann::json(static_cast<bool>(gtk_window_is_active(window)));
  if (command == "is_visible") return nlohmann::json(static_cast<bool>(gtk_widget_get_visible(GTK_WIDGET(window))));
  if (command == "is_resizable") return nlohmann::json(static_cast<bool>(gtk_window_get_resizable(window)));
  if (command == "is_decorated") return nlohmann::json(static_cast<bool>(gtk_window_get_decorated(window)));
  if (command == "is_closable") return nlohmann::json(static_cast<bool>(gtk_window_get_deletable(window)));
  if (command == "is_maximizable") return nlohmann::json(window_flag(window, maximizable_key));
  if (command == "is_minimizable") return nlohmann::json(window_flag(window, minimizable_key));
  return std::nullopt;
}

}  // namespace zelk::shell
