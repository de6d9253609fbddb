#include "yeln/classify.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace zelk::yeln {

namespace {

using nlohmann::json;

struct McpRequest {
  std::optional<std::string> method;
  json params;  // null when absent
};

// Parses the body as one JSON value and notes whether the outer object repeats `method`
// or `params` (the parser itself keeps only the last of a repeated member).
std::optional<json> parse_noting_repeats(std::string_view body, bool& repeated) {
  int method_seen = 0;
  int params_seen = 0;
  json::parser_callback_t note = [&](int depth, json::parse_event_t event, json& parsed) {
    if (event == json::parse_event_t::key && depth == 1 && parsed.is_string()) {
      const auto& key = parsed.get_ref<const std::string&>();
      if (key == "method") ++method_seen;
      if (key == "params") ++params_seen;
    }
    return true;
  };
  json value = json::parse(body.begin(), body.end(), note, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  repeated = method_seen > 1 || params_seen > 1;
  return value;
}

std::optional<McpRequest> read_mcp_request(std::string_view body) {
  bool repeated = false;
  auto value = parse_noting_repeats(body, repeated);
  if (!value) return std::nullopt;
  json method;
  json params;
  if (value->is_object()) {
    if (repeated) return std::nullopt;
    if (auto it = value->find("method"); it != value->end()) method = *it;
    if (auto it = value->find("params"); it != value->end()) params = *it;
  } else if (value->is_array() && value->size() == 2) {
    method = (*value)[0];
    params = (*value)[1];
  } else {
    return std::nullopt;
  }
  if (!method.is_null() && !method.is_string()) return std::nullopt;
  McpRequest request;
  if (method.is_string()) request.method = method.get<std::string>();
  request.params = std::move(params);
  return request;
}

std::string target_of(const json& params) {
  if (!params.is_object()) return "unknown";
  for (const char* key : {"name", "uri", "path"}) {
    if (auto it = params.find(key); it != params.end() && it->is_string()) {
      return it->get<std::string>();
    }
  }
  return "unknown";
}

}  // namespace

Classification classify(std::string_view body) {
  if (body.empty()) return {"unknown", "empty"};
  auto request = read_mcp_request(body);
  if (!request) return {"http_request", "non-mcp"};
  std::string target = target_of(request->params);
  std::string method = request->method.value_or("unknown");
  for (const auto& row : kMethodTable) {
    if (row.method == method) {
      std::string type(row.action_type);
      if (row.with_target) type += target;
      return {std::move(type), std::move(target)};
    }
  }
  return {std::move(method), std::move(target)};
}

}  // namespace zelk::yeln
