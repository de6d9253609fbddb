/*
 * Supplies the fixed application settings, a strict version parser and an icon drawn in code. The
 * version text in the settings is parsed only when package_info is called, so a malformed one
 * surfaces there as an error result and not in app_config. The icon is computed pixel by pixel on
 * first use and shared from then on.
 */
#include "config/app_config.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace zelk::config {

namespace {

// Takes dot-separated parts of letters, digits and hyphens, none of them empty: "rc.1" passes,
// while "", "a..b" and "a." fail.
bool is_identifier_list(std::string_view text) {
  if (text.empty()) return false;
  std::size_t start = 0;
  while (true) {
    auto end = text.find('.', start);
    auto part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (part.empty()) return false;
    for (char c : part)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-')) return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// "0" is accepted but "01" is not. A sign, a stray character or a value beyond 64 bits also gives
// nothing, since from_chars must succeed and use up the whole part.
std::optional<std::uint64_t> numeric_part(std::string_view part) {
  if (part.empty() || (part.size() > 1 && part[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec != std::errc{} || ptr != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

Result<SemVer> parse_semver(std::string_view text) {
  auto invalid = [&] { return fail("invalid semantic version: " + std::string(text)); };
  SemVer v;
  std::string_view core = text;
  // The build part is cut off before the dash is looked for, because it may hold hyphens itself:
  // in "1.2.3+a-b" the dash belongs to the build and there is no pre-release.
  if (auto plus = core.find('+'); plus != core.npos) {
    v.build = std::string(core.substr(plus + 1));
    if (!is_identifier_list(v.build)) return invalid();
    core = core.substr(0, plus);
  }
  if (auto dash = core.find('-'); dash != core.npos) {
    v.pre = std::string(core.substr(dash + 1));
    if (!is_identifier_list(v.pre)) return invalid();
    core = core.substr(0, dash);
  }
  std::array<std::uint64_t*, 3> fields{&v.major, &v.minor, &v.patch};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto dot = core.find('.');
    bool last = i + 1 == fields.size();
    if (last != (dot == core.npos)) return invalid();
    auto n = numeric_part(core.substr(0, dot));
    if (!n) return invalid();
    *fields[i] = *n;
    core = last ? std::string_view{} : core.substr(dot + 1);
  }
  return v;
}

AppConfig app_config() {
  WindowConfig main;
  main.label = "main";
  main.url = "index.html";
  main.title = "ZELK";
  main.size = {1280, 800};
  main.min_size = Size{900, 600};
  main.title_bar_style = TitleBarStyle::Overlay;
  main.hidden_title = true;

  AppConfig config;
  config.product_name = "ZELK";
  // Has to satisfy parse_semver, or package_info fails.
  config.version = "0.2.1";
  config.identifier = "app.zelk.desktop";
  config.frontend_dist = "../gui/dist/client";
  config.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                         "icons/icon.png",  "icons/icon.icns",   "icons/icon.ico"};
  config.minimum_system_version = "10.13";
  config.windows = {main};
  return config;
}

Result<PackageInfo> package_info(const AppConfig& config) {
  auto version = parse_semver(config.version);
  if (!version) return fail(version.error());
  return PackageInfo{.product_name = config.product_name,
                     .version = *version,
                     .authors = "ZELK",
                     .description = "The ZELK Control Room",
                     .package_name = "zelk-desktop"};
}

namespace {

// A light "Z" monogram with a small green dot on a near-black square with rounded,
// transparent corners.
WindowIcon draw_icon() {
  // Zero-filled, so the pixels skipped below keep alpha 0.
  WindowIcon icon{};
  constexpr double radius = 6.0;
  // Measures the distance to the nearest point of the inner square from 6 to 26. The corner pixel
  // at (0.5, 0.5) is about 7.8 away from (6, 6) and falls outside; (16, 0.5) is 5.5 away and stays
  // in.
  auto inside_square = [&](double x, double y) {
    double cx = std::clamp(x, radius, icon_side - radius);
    double cy = std::clamp(y, radius, icon_side - radius);
    return std::hypot(x - cx, y - cy) <= radius;
  };
  auto on_monogram = [](double x, double y) {
    if (x < 9 || x > 23 || y < 9 || y > 23) return false;
    if (y < 11.5 || y > 20.5) return true;  // top and bottom bars
    // the diagonal from the top right to the bottom left
    double along = 23 - (y - 9) * 14.0 / 14.0;
    // The centre line runs from x = 23 at y = 9 to x = 9 at y = 23. At y = 15.5 it is at 16.5,
    // which lights the pixel centres 15.5, 16.5 and 17.5.
    return std::abs(x - along) <= 1.6;
  };
  for (int row = 0; row < icon_side; ++row) {
    for (int col = 0; col < icon_side; ++col) {
      // Shapes are tested at the pixel's centre.
      double x = col + 0.5, y = row + 0.5;
      std::uint8_t* px = &icon[(row * icon_side + col) * 4];
      if (!inside_square(x, y)) continue;  // transparent corner
      std::array<std::uint8_t, 3> rgb{0x12, 0x12, 0x14};
      if (on_monogram(x, y)) rgb = {0xf2, 0xf0, 0xeb};
      // Tested last so that the dot wins over the other colours.
      if (std::hypot(x - 25.5, y - 6.5) <= 2.2) rgb = {0x3c, 0xd6, 0x7a};
      px[0] = rgb[0];
      px[1] = rgb[1];
      px[2] = rgb[2];
      px[3] = 0xff;
    }
  }
  return icon;
}

}  // namespace

const WindowIcon& default_window_icon() {
  // Drawn once, on the first call; the reference stays valid afterwards, so callers may keep its
  // address.
  static const WindowIcon icon = draw_icon();
  return icon;
}

}  // namespace zelk::config
