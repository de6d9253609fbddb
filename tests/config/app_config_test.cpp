#include "config/app_config.hpp"

#include <gtest/gtest.h>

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
  for (auto bad : {"", "0.2", "0.2.1.4", "01.2.1", "0.2.x", "0.2.1-", "0.2.1+", "0..1", "v0.2.1", "0.2.1-a..b"})
    EXPECT_FALSE(parse_semver(bad)) << bad;
  auto config = app_config();
  config.version = "0.2";
  EXPECT_EQ(package_info(config).error(), "invalid semantic version: 0.2");
}

TEST(Configuration, IconIsAnOpaqueSquareWithTransparentCorners) {
  const auto& icon = default_window_icon();
  EXPECT_EQ(icon.size(), 4096u);
  auto alpha = [&](int x, int y) { return icon[(y * icon_side + x) * 4 + 3]; };
  EXPECT_EQ(alpha(0, 0), 0);
  EXPECT_EQ(alpha(31, 31), 0);
  EXPECT_EQ(alpha(16, 16), 255);
  EXPECT_EQ(alpha(16, 0), 255);
}

}  // namespace
}  // namespace zelk::config
