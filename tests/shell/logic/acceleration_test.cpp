/*
 * Tests the choice of WebKit's acceleration mode in two halves. The table feeds ready-made
 * GraphicsFacts to choose_acceleration, while the second test builds a small device and sysfs tree
 * and checks what read_graphics_facts collects from it and from the environment.
 */
#include "shell/logic/acceleration.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace zelk::shell::logic {
namespace {

using testing::TempDir;

struct Case {
  const char* why;
  GraphicsFacts facts;
  Acceleration expected;
};

class ChooseAcceleration : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseAcceleration, FollowsWhatTheMachineOffers) {
  EXPECT_EQ(choose_acceleration(GetParam().facts), GetParam().expected) << GetParam().why;
}

// The facts are the render drivers, whether software GL is forced, and whether WebKit has its own
// setting. The last row shows the precedence: with no driver and software GL forced the answer
// would be Never, but WebKit's own setting wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseAcceleration,
    ::testing::Values(Case{"no render node: GL would be emulated", {}, Acceleration::Never},
                      Case{"a GPU", {{"i915"}}, Acceleration::WebKitDefault},
                      Case{"a driver that cannot be told", {{""}}, Acceleration::WebKitDefault},
                      Case{"only a virtual node", {{"vgem"}}, Acceleration::Never},
                      Case{"a virtual node beside a GPU", {{"amdgpu", "vgem"}}, Acceleration::WebKitDefault},
                      Case{"software GL asked for", {{"i915"}, true}, Acceleration::Never},
                      Case{"WebKit told by its own variables", {{}, true, true}, Acceleration::WebKitDefault}));

TEST(ReadGraphicsFacts, ReadsTheRenderNodesDriversAndEnvironment) {
  TempDir tmp;
  tmp.write("dev/dri/card0", "");
  tmp.write("dev/dri/renderD128", "");
  tmp.write("dev/dri/renderD129", "");
  tmp.mkdir("sys/renderD128/device");
  // The link's target need not exist on the machine running the test; the expected driver name is
  // the last part of the target path.
  std::filesystem::create_directory_symlink("/sys/bus/pci/drivers/amdgpu", tmp.path("sys/renderD128/device/driver"));
  std::map<std::string, std::string> env = {{"GALLIUM_DRIVER", "llvmpipe"}, {"WEBKIT_FORCE_COMPOSITING_MODE", "0"}};
  // The map is captured by reference, so assigning env again below changes what this same lookup
  // returns.
  auto lookup = [&env](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    return it == env.end() ? std::nullopt : std::optional(it->second);
  };

  GraphicsFacts facts = read_graphics_facts(tmp.path("dev/dri"), tmp.path("sys"), lookup);
  // renderD129 has no sysfs entry and yields an empty name, which counts as a node with an unknown
  // driver. The empty name comes first, so the list does not follow node numbers.
  EXPECT_EQ(facts.render_drivers, (std::vector<std::string>{"", "amdgpu"}));  // card0 is no render node
  EXPECT_TRUE(facts.software_gl_forced);
  EXPECT_FALSE(facts.webkit_told);  // "0" leaves WebKit's variable off

  env = {{"LIBGL_ALWAYS_SOFTWARE", "1"}, {"WEBKIT_DISABLE_COMPOSITING_MODE", "1"}};
  // A missing device folder gives an empty driver list instead of an error.
  facts = read_graphics_facts(tmp.path("no-such-folder"), tmp.path("sys"), lookup);
  EXPECT_TRUE(facts.render_drivers.empty());
  EXPECT_TRUE(facts.software_gl_forced);
  EXPECT_TRUE(facts.webkit_told);
}

}  // namespace
}  // namespace zelk::shell::logic
