#pragma once
// What a harness's request body asks for, in the protection layer's terms.
#include "lib/result.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelk::yeln {

struct MethodRow {
  std::string_view method;  // compared byte for byte
  std::string_view action_type;
  bool with_target;  // the type is followed by the target
};

// MCP methods the protection layer knows by name; any other method is its own type.
inline constexpr std::array<MethodRow, 10> kMethodTable{{
    {"tools/call", "tool_call:", true},
    {"tools/list", "tool_list", false},
    {"initialize", "mcp_init", false},
    {"notifications/initialized", "mcp_initialized", false},
    {"prompts/list", "prompt_list", false},
    {"prompts/get", "prompt_get:", true},
    {"resources/list", "resource_list", false},
    {"resources/read", "resource_read:", true},
    {"sampling/createMessage", "sampling_create", false},
    {"completion/complete", "completion", false},
}};

// Deeper bodies are refused; no real request comes near it.
inline constexpr std::size_t kMaxBodyDepth = 512;

struct Classification {
  std::string action_type;
  std::string action_target;
  bool operator==(const Classification&) const = default;
};

// Empty body: unknown/empty. A plain HTTP body (white space, text, a JSON scalar, an array
// of scalars): http_request/non-mcp. One MCP request: the method's action type and the
// target named in its params. A body shaped like JSON-RPC that is not exactly one request
// the gate can read (a batch, an array of two whose first element is no method name or
// whose second is a request of its own, a repeated member, data after the value, broken
// JSON, a method that is not a text, nesting past kMaxBodyDepth, JSON in UTF-16 or UTF-32)
// cannot be judged: the error is the short text the harness is refused with.
Result<Classification> classify(std::string_view body);

}  // namespace zelk::yeln
