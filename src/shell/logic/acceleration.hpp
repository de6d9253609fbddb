#pragma once
// Whether the web view may draw through the GPU. Where the machine has no graphics device
// of its own, WebKit's accelerated mode still runs, on GL emulated in software, and every
// frame of the page costs a core; drawing without it looks the same at a fraction of that.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zelk::shell::logic {

enum class Acceleration {
  WebKitDefault,  // leave WebKit's own choice (accelerated where it can be)
  Never,          // draw without accelerated compositing
};

struct GraphicsFacts {
  // The kernel driver behind each DRM render node this user may open (the devices GL can
  // draw on); empty where it cannot be told.
  std::vector<std::string> render_drivers;
  bool software_gl_forced = false;  // LIBGL_ALWAYS_SOFTWARE, or a software Gallium driver
  bool webkit_told = false;         // WEBKIT_DISABLE_COMPOSITING_MODE or WEBKIT_FORCE_COMPOSITING_MODE
};

Acceleration choose_acceleration(const GraphicsFacts& facts);

using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Reads the render nodes in `dev_dri` (/dev/dri), their drivers under `drm_class`
// (/sys/class/drm), and the environment.
GraphicsFacts read_graphics_facts(const std::filesystem::path& dev_dri, const std::filesystem::path& drm_class,
                                  const EnvLookup& env);

}  // namespace zelk::shell::logic
