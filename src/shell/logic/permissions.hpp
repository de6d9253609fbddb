#pragma once
// The window's permission set for the built-in commands (names "plugin:<plug-in>|<command>"):
// the default sets of the nine core plug-ins, granted to the main window for the
// application's own pages. The application's own commands are outside it.
#include "lib/result.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::shell::logic {

struct PluginDefaults {
  std::string_view plugin;
  std::vector<std::string_view> commands;
};

// Each plug-in's default set, in table order.
const std::vector<PluginDefaults>& default_permission_sets();

struct AllowedCommand {
  std::string invoke_name;     // "plugin:event|listen"
  std::string window_pattern;  // a window label; "*" matches any run of characters
  bool local_only = true;      // the application's own pages, not remote addresses
};

// The resolved table: every command of every default set, for the window "main".
const std::vector<AllowedCommand>& allowed_commands();

bool is_builtin_command(std::string_view name);  // begins with "plugin:"

struct Caller {
  std::string_view window_label;
  bool own_origin = false;
};

// Ok when an allowed entry matches the command, the window and the origin; otherwise
// "Command <name> not allowed by ACL". Meant for built-in names only.
Result<void> check_builtin_permission(std::string_view invoke_name, const Caller& caller);

bool window_pattern_matches(std::string_view pattern, std::string_view label);

}  // namespace zelk::shell::logic
