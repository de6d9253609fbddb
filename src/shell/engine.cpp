#define G_LOG_DOMAIN "zelk-shell"
#include "shell/engine.hpp"

#include "shell/logic/acceleration.hpp"

#include <cstdlib>
#include <optional>
#include <string>

namespace zelk::shell {

namespace {

std::optional<std::string> env_value(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// How often the web process measures its memory to decide whether to free caches. WebKit's
// own default is every 30 s, and each measurement reads the whole of /proc/self/smaps (about
// 25 ms of CPU for a page of this size), the largest single cost of a window left idle.
constexpr double kMemoryCheckSeconds = 300;

}  // namespace

WebKitWebContext* new_engine_context(bool incognito) {
  WebKitMemoryPressureSettings* pressure = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_poll_interval(pressure, kMemoryCheckSeconds);
  WebKitWebsiteDataManager* ephemeral = incognito ? webkit_website_data_manager_new_ephemeral() : nullptr;
  auto* web = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", pressure,
                                              ephemeral ? "website-data-manager" : nullptr, ephemeral, nullptr));
  webkit_memory_pressure_settings_free(pressure);
  if (ephemeral) g_object_unref(ephemeral);
  // One page that keeps its own data: no back-forward cache, small resource caches.
  webkit_web_context_set_cache_model(web, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return web;
}

// Without a graphics device, accelerated drawing would run on GL emulated in software.
void configure_engine_view(WebKitSettings* settings) {
  auto facts = logic::read_graphics_facts("/dev/dri", "/sys/class/drm", env_value);
  if (logic::choose_acceleration(facts) == logic::Acceleration::Never) {
    g_debug("no graphics device: drawing without accelerated compositing");
    webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  }
}

}  // namespace zelk::shell
