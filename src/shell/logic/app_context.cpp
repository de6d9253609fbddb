/*
 * Fills one AppContext, giving up before any pointer is set when the package information fails.
 */
#include "shell/logic/app_context.hpp"

#include "shell/logic/csp.hpp"

namespace zelk::shell::logic {

Result<AppContext> make_context(const AssetStore& assets) {
  AppContext context;
  context.config = config::app_config();
  auto package = config::package_info(context.config);
  if (!package) return fail(package.error());
  context.package = std::move(*package);
  context.icon = &config::default_window_icon();
  // Only the address is kept, so the store must outlive the context.
  context.assets = &assets;
  context.permissions = &allowed_commands();
  context.csp = csp_text();
  return context;
}

}  // namespace zelk::shell::logic
