#include "commands/session_list.hpp"

namespace zelk::commands {

// Placeholder until the project list lands.
Reply list_sessions(App&, Body) { co_return fail("Unknown route: sessions/list"); }

}  // namespace zelk::commands
