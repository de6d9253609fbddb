#pragma once
// The application's own origin: the custom URI scheme that serves the embedded page.
#include "shell/logic/asset_store.hpp"

#include <webkit2/webkit2.h>

#include <string>
#include <vector>

namespace zelk::shell {

// Registers the scheme on `context`. HTML responses carry the policy header with the digests
// of the injected scripts; every response carries its Content-Type as a header too.
void register_asset_scheme(WebKitWebContext* context, const logic::AssetStore& assets,
                           std::vector<std::string> injected_script_digests);

}  // namespace zelk::shell
