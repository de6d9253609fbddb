#pragma once
// The page-command table: six names, each body run as its own task.
#include "app/app.hpp"
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace zelk {

// Called once with the command's JSON answer or its error text, from a worker thread.
using Reply = std::function<void(Result<nlohmann::json>)>;

// Starts the named command and returns true; returns false, without answering, for any
// name not in the table.
bool dispatch_command(App& app, std::string_view name, nlohmann::json args, Reply reply);

}  // namespace zelk
