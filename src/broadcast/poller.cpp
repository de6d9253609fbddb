#include "broadcast/poller.hpp"

namespace zelk::broadcast {

// Placeholder until the poller lands.
boost::asio::awaitable<void> broadcast_loop(App&) { co_return; }

}  // namespace zelk::broadcast
