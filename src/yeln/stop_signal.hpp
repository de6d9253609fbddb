#pragma once
// The proxy's stop watch: one boolean that goes from false to true once.
#include <boost/asio/awaitable.hpp>

#include <atomic>

namespace zelk::yeln {

class StopSignal {
 public:
  // Sets the signal; later calls do nothing. Safe from any thread.
  void stop();
  bool stopped() const { return stopped_.load(); }
  // Resumes once stop() has been called (at once if it already has).
  boost::asio::awaitable<void> wait();

 private:
  std::atomic<bool> stopped_{false};
  struct Waiters;
  Waiters* waiters_ = nullptr;
};

}  // namespace zelk::yeln
