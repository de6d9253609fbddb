#pragma once
// The proxy's own threads, one event loop each. A connection is served on one of them from
// its accept to its end, so its reads, its daemon requests, its upstream exchange and its
// writes all resume on the thread that began them, with no hand-off between threads.
#include <boost/asio/io_context.hpp>

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace zelk::yeln {

class Workers {
 public:
  using Executor = boost::asio::io_context::executor_type;

  // `count` threads (at least one), each running its loop until release() has been called
  // and the work given to it has ended; nothing waits for them.
  static std::shared_ptr<Workers> start(std::size_t count);
  ~Workers();

  Executor first() const;
  // The next worker's executor, taking turns.
  Executor next();
  // From now on each thread ends once its connections have ended.
  void release();

 private:
  using Guard = boost::asio::executor_work_guard<Executor>;
  std::vector<std::shared_ptr<boost::asio::io_context>> loops_;
  std::vector<std::optional<Guard>> guards_;
  std::atomic<std::size_t> turn_{0};
};

}  // namespace zelk::yeln
