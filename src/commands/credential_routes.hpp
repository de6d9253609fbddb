#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

Reply list_credentials(App& app, Body body);   // settings/credentials
Reply upsert_credential(App& app, Body body);  // settings/credentials/upsert
Reply remove_credential(App& app, Body body);  // settings/credentials/remove

}  // namespace zelk::commands
