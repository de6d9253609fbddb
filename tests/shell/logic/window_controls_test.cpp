#include "shell/logic/window_controls.hpp"
#include "support/param_name.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace zelk::shell::logic {
namespace {

struct LayoutCase {
  const char* why;
  bool closable;
  bool minimizable;
  bool maximizable;
  const char* layout;
};

class DecorationLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(DecorationLayout, ShowsTheButtonsTheConfigurationAllows) {
  config::WindowConfig window;
  window.closable = GetParam().closable;
  window.minimizable = GetParam().minimizable;
  window.maximizable = GetParam().maximizable;
  EXPECT_EQ(decoration_layout(window), GetParam().layout);
}

INSTANTIATE_TEST_SUITE_P(Rows, DecorationLayout,
                         ::testing::Values(LayoutCase{"all three", true, true, true, "close,minimize,maximize:"},
                                           LayoutCase{"no maximise", true, true, false, "close,minimize:"},
                                           LayoutCase{"no minimise", true, false, true, "close,maximize:"},
                                           LayoutCase{"no close", false, true, true, "minimize,maximize:"},
                                           LayoutCase{"none", false, false, false, ":"}),
                         zelk::testing::by_why);

TEST(DecorationLayout, TheDefaultWindowShowsAllThree) {
  EXPECT_EQ(decoration_layout(config::WindowConfig{}), "close,minimize,maximize:");
}

struct ZoomCase {
  const char* why;
  const char* key;
  double current;
  std::optional<double> zoom;
};

class ZoomAfterKey : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomAfterKey, StepsThroughTheLevels) {
  auto zoom = zoom_after_key(GetParam().key, GetParam().current);
  ASSERT_EQ(zoom.has_value(), GetParam().zoom.has_value());
  if (zoom) EXPECT_DOUBLE_EQ(*zoom, *GetParam().zoom);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ZoomAfterKey,
    ::testing::Values(
        ZoomCase{"plus one step in", "plus", 1.0, 1.1}, ZoomCase{"equal as plus without shift", "equal", 1.0, 1.1},
        ZoomCase{"keypad plus", "KP_Add", 1.25, 1.5}, ZoomCase{"minus one step out", "minus", 1.0, 0.9},
        ZoomCase{"keypad minus", "KP_Subtract", 0.67, 0.5}, ZoomCase{"zero back to its own size", "0", 2.5, 1.0},
        ZoomCase{"keypad zero", "KP_0", 0.5, 1.0}, ZoomCase{"in from between two levels", "plus", 1.3, 1.5},
        ZoomCase{"out from between two levels", "minus", 1.3, 1.25},
        ZoomCase{"a level within rounding counts as reached", "plus", 1.0999999, 1.25},
        ZoomCase{"stays at the largest", "plus", 3.0, 3.0}, ZoomCase{"stays at the smallest", "minus", 0.5, 0.5},
        ZoomCase{"any other key", "a", 1.0, std::nullopt}, ZoomCase{"the digit one", "1", 1.0, std::nullopt}),
    zelk::testing::by_why);

}  // namespace
}  // namespace zelk::shell::logic
