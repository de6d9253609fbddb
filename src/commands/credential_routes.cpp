#include "commands/credential_routes.hpp"

namespace zelk::commands {

// Placeholders until the credential store lands.
Reply list_credentials(App&, Body) { co_return fail("Unknown route: settings/credentials"); }
Reply upsert_credential(App&, Body) { co_return fail("Unknown route: settings/credentials/upsert"); }
Reply remove_credential(App&, Body) { co_return fail("Unknown route: settings/credentials/remove"); }

}  // namespace zelk::commands
