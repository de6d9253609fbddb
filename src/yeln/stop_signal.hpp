#pragma once
// The proxy's stop watch: one boolean that goes from false to true once.
#include <boost/asio/awaitable.hpp>

#include <atomic>
#include <memory>

namespace zelk::yeln {

class StopSignal {
 public:
  StopSignal();
  ~StopSignal();
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  // Sets the signal; later calls do nothing. Safe from any thread.
  void stop();
  bool stopped() const { return stopped_.load(); }
  // Resumes once stop() has been called (at once if it already has). Each waiter resumes
  // on its own executor.
  boost::asio::awaitable<void> wait();

 private:
  std::atomic<bool> stopped_{false};
  struct Waiters;
  Waiters* waiters_ = nullptr;
};

// The two ends of one stop watch. `sender` goes into the YelnHandle; when its last copy is
// released the signal is stopped too, as closing the sending side of a channel wakes its
// reader. `receiver` is what the accept loop waits on.
struct StopChannel {
  std::shared_ptr<StopSignal> sender;
  std::shared_ptr<StopSignal> receiver;
};
StopChannel make_stop_channel();

}  // namespace zelk::yeln
