/*
 * Automation needs both variables at once: the opt-in exactly "1", the server address merely
 * present and not empty.
 */
#include "shell/logic/automation.hpp"

#include <string>

namespace zelk::shell::logic {

bool automation_requested(const EnvironmentLookup& lookup) {
  const char* opt_in = lookup(std::string(automation_opt_in_variable).c_str());
  const char* server = lookup(std::string(automation_server_variable).c_str());
  return opt_in && std::string_view(opt_in) == "1" && server && server[0] != '\0';
}

}  // namespace zelk::shell::logic
