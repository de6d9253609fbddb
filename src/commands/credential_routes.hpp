#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

CommandTask list_credentials(App& app, RequestBody body);   // settings/credentials
CommandTask upsert_credential(App& app, RequestBody body);  // settings/credentials/upsert
CommandTask remove_credential(App& app, RequestBody body);  // settings/credentials/remove

}  // namespace zelk::commands
