#include "shell/context.hpp"

namespace zelk::shell {

Result<logic::AppContext> generate_context() { return logic::make_context(logic::embedded_assets()); }

}  // namespace zelk::shell
