/*
 * Gathers settings, package data, icon, assets, permissions and policy text, failing if the
 * package data does.
 */
#include "config/app_context.hpp"

#include "config/csp.hpp"

namespace zelk::config {

Result<AppContext> make_context(const AssetStore& assets) {
  AppContext context;
  context.config = app_config();
  auto package = package_info(context.config);
  if (!package) return fail(package.error());
  context.package = std::move(*package);
  context.icon = &default_window_icon();
  // Only the address is kept, so the store must outlive the context.
  context.assets = &assets;
  context.permissions = &allowed_commands();
  context.csp = csp_text();
  return context;
}

}  // namespace zelk::config
