#pragma once
// What a harness's request body asks for, in the protection layer's terms.
#include <string>
#include <string_view>

namespace zelk::yeln {

struct Classification {
  std::string action_type;
  std::string action_target;
  bool operator==(const Classification&) const = default;
};

// Empty body: unknown/empty. Not an MCP request: http_request/non-mcp. Otherwise the
// method's action type and the target named in its params.
Classification classify(std::string_view body);

}  // namespace zelk::yeln
