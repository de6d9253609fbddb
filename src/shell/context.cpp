#include "shell/context.hpp"

namespace zelk::shell {

Result<policy::AppContext> generate_context() { return policy::make_context(policy::embedded_assets()); }

}  // namespace zelk::shell
