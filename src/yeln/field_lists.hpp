#pragma once
// Fields whose value is a comma-separated list (Connection, Content-Encoding, ...).
#include "yeln/http_types.hpp"

#include <string_view>
#include <vector>

namespace zelk::yeln {

// The elements of every `name` field of `message`, in order, each without the white
// space around it; empty elements are left out.
template <bool IsRequest>
std::vector<std::string_view> list_elements(const boost::beast::http::header<IsRequest>& message,
                                            boost::beast::http::field name) {
  std::vector<std::string_view> out;
  auto [field, end] = message.equal_range(name);
  for (; field != end; ++field) {
    std::string_view list = field->value();
    while (!list.empty()) {
      auto comma = list.find(',');
      std::string_view element = list.substr(0, comma);
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
      auto first = element.find_first_not_of(" \t");
      if (first == std::string_view::npos) continue;
      out.push_back(element.substr(first, element.find_last_not_of(" \t") - first + 1));
    }
  }
  return out;
}

}  // namespace zelk::yeln
