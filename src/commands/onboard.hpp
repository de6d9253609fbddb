#pragma once
#include "commands/command_body.hpp"

namespace zelk::commands {

// The `onboard` page command: `config` is the page's OnboardConfig, as received.
CommandTask onboard(App& app, Json config);

}  // namespace zelk::commands
