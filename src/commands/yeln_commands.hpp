#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

CommandTask yeln_start(App& app, Json config);  // `config`: YelnStartConfig, as received
CommandTask yeln_stop(App& app);
CommandTask yeln_status(App& app);

}  // namespace zelk::commands
