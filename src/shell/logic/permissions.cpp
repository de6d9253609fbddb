#include "shell/logic/permissions.hpp"

namespace zelk::shell::logic {

const std::vector<PluginDefaults>& default_permission_sets() {
  static const std::vector<PluginDefaults> sets{
      {"app",
       {"version", "name", "framework_version", "identifier", "bundle_type", "register_listener", "remove_listener"}},
      {"event", {"listen", "unlisten", "emit", "emit_to"}},
      {"image", {"new", "from_bytes", "from_path", "rgba", "size"}},
      {"menu",
       {"new",
        "append",
        "prepend",
        "insert",
        "remove",
        "remove_at",
        "items",
        "get",
        "popup",
        "create_default",
        "set_as_app_menu",
        "set_as_window_menu",
        "text",
        "set_text",
        "is_enabled",
        "set_enabled",
        "set_accelerator",
        "set_as_windows_menu_for_nsapp",
        "set_as_help_menu_for_nsapp",
        "is_checked",
        "set_checked",
        "set_icon"}},
      {"path", {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
      {"resources", {"close"}},
      {"tray",
       {"new", "get_by_id", "remove_by_id", "set_icon", "set_menu", "set_tooltip", "set_title", "set_visible",
        "set_temp_dir_path", "set_icon_as_template", "set_show_menu_on_left_click"}},
      {"webview", {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"}},
      {"window", {"get_all_windows",    "scale_factor",
                  "inner_position",     "outer_position",
                  "inner_size",         "outer_size",
                  "is_fullscreen",      "is_minimized",
                  "is_maximized",       "is_focused",
                  "is_decorated",       "is_resizable",
                  "is_maximizable",     "is_minimizable",
                  "is_closable",        "is_visible",
                  "is_enabled",         "title",
                  "current_monitor",    "primary_monitor",
                  "monitor_from_point", "available_monitors",
                  "cursor_position",    "theme",
                  "is_always_on_top",   "internal_toggle_maximize"}},
  };
  return sets;
}

const std::vector<AllowedCommand>& allowed_commands() {
  static const std::vector<AllowedCommand> table = [] {
    std::vector<AllowedCommand> out;
    for (const auto& set : default_permission_sets())
      for (auto command : set.commands)
        out.push_back({"plugin:" + std::string(set.plugin) + "|" + std::string(command), "main", true});
    return out;
  }();
  return table;
}

bool is_builtin_command(std::string_view name) { return name.starts_with("plugin:"); }

bool window_pattern_matches(std::string_view pattern, std::string_view label) {
  if (pattern.empty()) return label.empty();
  if (pattern.front() == '*') {
    for (std::size_t skip = 0; skip <= label.size(); ++skip)
      if (window_pattern_matches(pattern.substr(1), label.substr(skip))) return true;
    return false;
  }
  return !label.empty() && pattern.front() == label.front() &&
         window_pattern_matches(pattern.substr(1), label.substr(1));
}

Result<void> check_builtin_permission(std::string_view invoke_name, const Caller& caller) {
  for (const auto& entry : allowed_commands()) {
    if (entry.invoke_name != invoke_name) continue;
    if (!window_pattern_matches(entry.window_pattern, caller.window_label)) continue;
    if (entry.local_only && !caller.own_origin) continue;
    return {};
  }
  return fail("Command " + std::string(invoke_name) + " not allowed by ACL");
}

}  // namespace zelk::shell::logic
