#include "commands/yeln_commands.hpp"

namespace zelk::commands {

// Placeholders until the proxy lands.
Reply yeln_start(App&, Json) { co_return fail("Yeln is not built yet"); }
Reply yeln_stop(App&) { co_return fail("Yeln is not built yet"); }
Reply yeln_status(App&) { co_return fail("Yeln is not built yet"); }

}  // namespace zelk::commands
