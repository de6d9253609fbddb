#include "commands/onboard.hpp"

namespace zelk::commands {

// Placeholder until onboarding lands.
Reply onboard(App&, Json) { co_return fail("onboard is not built yet"); }

}  // namespace zelk::commands
