#include "shell/context.hpp"

namespace zelk::shell {

Result<config::AppContext> generate_context() { return config::make_context(config::embedded_assets()); }

}  // namespace zelk::shell
