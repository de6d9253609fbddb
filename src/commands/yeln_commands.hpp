#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

Reply yeln_start(App& app, Json config);  // `config`: YelnStartConfig, as received
Reply yeln_stop(App& app);
Reply yeln_status(App& app);

}  // namespace zelk::commands
