#include "yeln/workers.hpp"

#include <algorithm>
#include <thread>

namespace zelk::yeln {

std::shared_ptr<Workers> Workers::start(std::size_t count) {
  auto workers = std::make_shared<Workers>();
  count = std::max<std::size_t>(count, 1);
  for (std::size_t i = 0; i < count; ++i) {
    // One thread per loop: the loop needs no cross-thread wake-ups of its own.
    auto loop = std::make_shared<boost::asio::io_context>(1);
    workers->guards_.emplace_back(boost::asio::make_work_guard(*loop));
    workers->loops_.push_back(loop);
    // The thread keeps its loop alive; it ends when the loop runs out of work.
    std::thread([loop] { loop->run(); }).detach();
  }
  return workers;
}

Workers::~Workers() { release(); }

Workers::Executor Workers::first() const { return loops_.front()->get_executor(); }

Workers::Executor Workers::next() {
  std::size_t i = turn_.fetch_add(1, std::memory_order_relaxed) % loops_.size();
  return loops_[i]->get_executor();
}

void Workers::release() {
  for (auto& guard : guards_) guard.reset();
}

}  // namespace zelk::yeln
