#pragma once
// The compiled-in context with the page embedded at build time.
#include "shell/logic/app_context.hpp"

namespace zelk::shell {

Result<logic::AppContext> generate_context();

}  // namespace zelk::shell
