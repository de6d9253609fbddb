#include "commands/common/json_print.hpp"

#include "lib/json_write.hpp"

namespace zelk::common {

std::string pretty_json(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

namespace {

std::size_t pretty_size_at(const Json& value, std::size_t depth) {
  const bool object = value.is_object();
  if (!(object || value.is_array())) return write_json(value).size();
  if (value.empty()) return 2;
  // "[\n", then each element on its own line indented one level deeper with a comma after
  // all but the last, then the closing bracket at this level's indentation.
  std::size_t size = 2 + 2 * depth + 1 + (value.size() - 1);
  for (auto it = value.begin(); it != value.end(); ++it) {
    size += 2 * (depth + 1) + 1 + pretty_size_at(*it, depth + 1);
    if (object) size += write_json(Json(it.key())).size() + 2;
  }
  return size;
}

}  // namespace

std::size_t pretty_json_size(const Json& value) { return pretty_size_at(value, 0); }

Json json_string_array(const std::vector<std::string>& texts) {
  Json array = Json::array();
  for (const auto& text : texts) array.push_back(text);
  return array;
}

Json json_optional_string(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

}  // namespace zelk::common
