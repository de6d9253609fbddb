#include "yeln/stop_signal.hpp"

namespace zelk::yeln {

// Placeholder until the proxy lands: no waiters yet.
void StopSignal::stop() { stopped_.store(true); }
boost::asio::awaitable<void> StopSignal::wait() { co_return; }

}  // namespace zelk::yeln
