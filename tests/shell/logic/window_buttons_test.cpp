#include "shell/logic/window_buttons.hpp"

#include <gtest/gtest.h>

namespace zelk::shell::logic {
namespace {

TEST(WindowButtons, AnnouncesTheAreaTheButtonsTakeOverThePage) {
  EXPECT_EQ(window_buttons_style({.width = 104, .height = 38}),
            ":root { --window-buttons-width: 104px; --window-buttons-height: 38px; --window-buttons-shown: 1; }");
}

TEST(WindowButtons, SaysNothingWhenNoButtonsLieOverThePage) {
  EXPECT_EQ(window_buttons_style({}), "");
  EXPECT_EQ(window_buttons_style({.width = 104, .height = 0}), "");
}

}  // namespace
}  // namespace zelk::shell::logic
