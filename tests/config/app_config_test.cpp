/*
 * Pins the built-in application settings: the single main window, the package version, the icon
 * pixels and the colour shown before the page is drawn. The version is text in the configuration
 * and is parsed when package_info is called, so a bad one comes back as an error there. The
 * background colour is worked out again from the style sheet, so a change to either side alone
 * fails.
 */
#include "config/app_config.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace zelk::config {
namespace {

TEST(Configuration, OneMainWindowAsConfigured) {
  auto config = app_config();
  EXPECT_EQ(config.product_name, "ZELK");
  EXPECT_FALSE(config.dev_url);
  ASSERT_EQ(config.windows.size(), 1u);
  const auto& main = config.windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "ZELK");
  EXPECT_EQ(main.size, (Size{1280, 800}));
  EXPECT_EQ(main.min_size, (Size{900, 600}));
  EXPECT_FALSE(main.max_size);
  EXPECT_EQ(main.title_bar_style, TitleBarStyle::Overlay);
  EXPECT_TRUE(main.hidden_title);
  auto package = package_info(config);
  ASSERT_TRUE(package);
  EXPECT_EQ(package->version, (SemVer{0, 2, 1, "", ""}));
  EXPECT_EQ(package->package_name, "zelk-desktop");
}

TEST(Configuration, VersionMustBeASemanticVersion) {
  EXPECT_EQ(parse_semver("1.20.3-rc.1+build.5"), (SemVer{1, 20, 3, "rc.1", "build.5"}));
  // Among these are a missing or fourth number, a leading zero, a "v" prefix and an empty
  // pre-release or build part.
  for (auto bad : {"", "0.2", "0.2.1.4", "01.2.1", "0.2.x", "0.2.1-", "0.2.1+", "0..1", "v0.2.1", "0.2.1-a..b"})
    EXPECT_FALSE(parse_semver(bad)) << bad;
  auto config = app_config();
  config.version = "0.2";
  EXPECT_EQ(package_info(config).error(), "invalid semantic version: 0.2");
}

TEST(Configuration, IconIsAnOpaqueSquareWithTransparentCorners) {
  const auto& icon = default_window_icon();
  EXPECT_EQ(icon.size(), 4096u);
  // Pixels lie row by row, four bytes each with alpha last; 4096 bytes are 32 by 32 pixels. For
  // (16, 0) the index is 16 * 4 + 3 = 67.
  auto alpha = [&](int x, int y) { return icon[(y * icon_side + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  EXPECT_EQ(alpha(16, 16), 255);
  EXPECT_EQ(alpha(16, 0), 255);
}

// The colour the window paints before the page draws is the page's own background: the style
// sheet's `--background` token (an OKLCH colour), turned into sRGB here.
TEST(Configuration, WindowBackgroundIsThePagesBackground) {
  std::ifstream in(ZELK_TEST_SOURCE_DIR "/gui/styles.css");
  std::stringstream text;
  text << in.rdbuf();
  std::smatch found;
  std::string css = text.str();
  // Lightness must be a percentage and hue a bare number. Only the first match in the sheet is
  // used, so a later redefinition of the token is not compared.
  const std::regex token(R"(--background:\s*oklch\(([0-9.]+)%\s+([0-9.]+)\s+([0-9.]+)\))");
  ASSERT_TRUE(std::regex_search(css, found, token)) << "no OKLCH --background in the style sheet";
  const double l = std::stod(found[1]) / 100, c = std::stod(found[2]), h = std::stod(found[3]) * M_PI / 180;
  // Chroma and hue are polar coordinates; the OKLab matrices below need them as a and b.
  const double a = c * std::cos(h), b = c * std::sin(h);
  // OKLab stores cube roots of the cone responses, so each sum is cubed before the second matrix
  // turns the three into linear sRGB.
  const double l3 = std::pow(l + 0.3963377774 * a + 0.2158037573 * b, 3);
  const double m3 = std::pow(l - 0.1055613458 * a - 0.0638541728 * b, 3);
  const double s3 = std::pow(l - 0.0894841775 * a - 1.2914855480 * b, 3);
  const double linear[3] = {4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3,
                            -1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3,
                            -0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3};
  char expected[8];
  int channel[3];
  for (int i = 0; i < 3; ++i) {
    // A colour outside sRGB is cut to the nearest end of each channel, which keeps the result
    // within 0 to 255 and so within two hex digits. A linear 1.0 becomes 1.055 - 0.055 = 1, then
    // 255, then "ff".
    double x = std::clamp(linear[i], 0.0, 1.0);
    x = x <= 0.0031308 ? 12.92 * x : 1.055 * std::pow(x, 1 / 2.4) - 0.055;
    channel[i] = static_cast<int>(std::lround(x * 255));
  }
  std::snprintf(expected, sizeof expected, "#%02x%02x%02x", channel[0], channel[1], channel[2]);
  EXPECT_EQ(page_background, expected);
}

}  // namespace
}  // namespace zelk::config
