#pragma once
// The shape of every command body and local route handler.
#include "lib/result.hpp"
#include "state/app.hpp"

#include <boost/asio/awaitable.hpp>
#include <nlohmann/json.hpp>

#include <optional>

namespace zelk::commands {

using Json = nlohmann::json;
using CommandTask = boost::asio::awaitable<Result<Json>>;
// A local route's body: absent when the page sent none or null.
using RequestBody = std::optional<Json>;

}  // namespace zelk::commands
