#include "support/async.hpp"

#include <thread>

namespace zelk::testing {

boost::asio::thread_pool& test_pool() {
  static boost::asio::thread_pool pool(4);
  return pool;
}

bool wait_until(const std::function<bool()>& predicate, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

}  // namespace zelk::testing
