#pragma once
// The compiled-in context with the page embedded at build time.
#include "config/app_context.hpp"

namespace zelk::shell {

Result<config::AppContext> generate_context();

}  // namespace zelk::shell
