#include "lib/command_table.hpp"

namespace zelk {

// Placeholder until the command table lands.
bool dispatch_command(App&, std::string_view, nlohmann::json, Reply) { return false; }

}  // namespace zelk
