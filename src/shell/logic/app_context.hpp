#pragma once
// The whole compiled-in context the desktop layer is started with: configuration, package
// information, the default window icon, the embedded page and the permission table.
#include "config/app_config.hpp"
#include "lib/result.hpp"
#include "shell/logic/asset_store.hpp"
#include "shell/logic/permissions.hpp"

#include <string>
#include <vector>

namespace zelk::shell::logic {

struct AppContext {
  config::AppConfig config;
  config::PackageInfo package;
  const config::WindowIcon* icon = nullptr;
  const AssetStore* assets = nullptr;
  const std::vector<AllowedCommand>* permissions = nullptr;
  std::string csp;
};

// Fails only when the version is no valid semantic version.
Result<AppContext> make_context(const AssetStore& assets);

}  // namespace zelk::shell::logic
