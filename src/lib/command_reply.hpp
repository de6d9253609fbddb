#pragma once
// The callback that receives a page command's answer, from the command table up to the
// window's bridge.
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <functional>

namespace zelk {

// Called once with the command's JSON answer or its error text, from a worker thread.
using CommandReply = std::function<void(Result<nlohmann::json>)>;

}  // namespace zelk
