/*
 * Decides whether the web view keeps WebKit's own compositing choice or draws without
 * acceleration. read_graphics_facts collects what the device directory, the driver links and the
 * environment say, and choose_acceleration turns those facts into a verdict without touching the
 * system itself.
 */
#include "shell/logic/acceleration.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include <unistd.h>

namespace zelk::shell::logic {

namespace fs = std::filesystem;

namespace {

// Render nodes that belong to no graphics hardware.
constexpr std::array<std::string_view, 2> kVirtualDrivers = {"vgem", "vkms"};
// Gallium's software rasterisers.
constexpr std::array<std::string_view, 3> kSoftwareGallium = {"llvmpipe", "softpipe", "swrast"};

// An empty value and "0" count as not set, the same as an absent variable.
bool is_set(const std::optional<std::string>& value) { return value && !value->empty() && *value != "0"; }

// A driver that cannot be told is given the benefit of the doubt.
bool is_hardware(std::string_view driver) {
  return std::find(kVirtualDrivers.begin(), kVirtualDrivers.end(), driver) == kVirtualDrivers.end();
}

}  // namespace

// The order is the priority: an explicit WebKit setting wins even over forced software GL, and the
// drivers count only when neither is present. One hardware driver among several is enough.
Acceleration choose_acceleration(const GraphicsFacts& facts) {
  if (facts.webkit_told) return Acceleration::WebKitDefault;
  if (facts.software_gl_forced) return Acceleration::Never;
  bool gpu = std::any_of(facts.render_drivers.begin(), facts.render_drivers.end(), is_hardware);
  return gpu ? Acceleration::WebKitDefault : Acceleration::Never;
}

GraphicsFacts read_graphics_facts(const fs::path& dev_dri, const fs::path& drm_class, const EnvLookup& env) {
  GraphicsFacts facts;
  std::error_code ec;
  // A missing or unreadable directory sets ec, so the loop ends with no drivers, which leads to
  // Never.
  for (fs::directory_iterator it(dev_dri, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with("renderD") || ::access(it->path().c_str(), R_OK | W_OK) != 0) continue;
    std::error_code link_ec;
    fs::path driver = fs::read_symlink(drm_class / name / "device" / "driver", link_ec);
    // An unreadable link still adds an entry, an empty name, which is_hardware counts as hardware.
    facts.render_drivers.push_back(link_ec ? std::string() : driver.filename().string());
  }
  std::sort(facts.render_drivers.begin(), facts.render_drivers.end());
  auto gallium = env("GALLIUM_DRIVER");
  facts.software_gl_forced =
      is_set(env("LIBGL_ALWAYS_SOFTWARE")) ||
      (gallium && std::find(kSoftwareGallium.begin(), kSoftwareGallium.end(), *gallium) != kSoftwareGallium.end());
  facts.webkit_told = is_set(env("WEBKIT_DISABLE_COMPOSITING_MODE")) || is_set(env("WEBKIT_FORCE_COMPOSITING_MODE"));
  return facts;
}

}  // namespace zelk::shell::logic
