#pragma once
// The application's compiled-in configuration: identity, build settings and the one main
// window. Nothing here is read from a file at run time.
#include "lib/result.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk::config {

enum class TitleBarStyle { Visible, Transparent, Overlay };

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct WindowConfig {
  std::string label;
  std::string url;  // the page, relative to the application's own origin
  std::string title;
  Size size;
  std::optional<Size> min_size;
  std::optional<Size> max_size;
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool drag_drop = true;
  bool zoom_hotkeys = false;
  bool incognito = false;
};

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre;    // pre-release part, without the "-"
  std::string build;  // build metadata, without the "+"
  friend bool operator==(const SemVer&, const SemVer&) = default;
};

// Strict semantic version (major.minor.patch[-pre][+build]); the error names the text.
Result<SemVer> parse_semver(std::string_view text);

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string frontend_dist;              // relative to the config folder
  std::optional<std::string> dev_url;     // none: always the embedded page
  std::vector<std::string> bundle_icons;  // packaging only
  std::string minimum_system_version;
  std::vector<WindowConfig> windows;
};

struct PackageInfo {
  std::string product_name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string package_name;
};

// The custom URI scheme and host of the application's own origin.
inline constexpr std::string_view app_scheme = "zelk";
inline constexpr std::string_view app_host = "localhost";

// The page's own background (its style sheet's `--background`), painted under the web view
// from the window's first frame, so the window is dark before the page has drawn.
inline constexpr std::string_view page_background = "#0a0806";

AppConfig app_config();
Result<PackageInfo> package_info(const AppConfig& config);

// The default window icon: 32 x 32, 8-bit RGBA, rows from the top.
inline constexpr int icon_side = 32;
using WindowIcon = std::array<std::uint8_t, icon_side * icon_side * 4>;
const WindowIcon& default_window_icon();

}  // namespace zelk::config
