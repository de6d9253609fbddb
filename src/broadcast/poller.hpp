#pragma once
// The state poller: asks the daemon for the page's live state and emits `zelk-update`.
#include "lib/app.hpp"

#include <boost/asio/awaitable.hpp>

namespace zelk::broadcast {

// Runs for the life of the process.
boost::asio::awaitable<void> broadcast_loop(App& app);

}  // namespace zelk::broadcast
