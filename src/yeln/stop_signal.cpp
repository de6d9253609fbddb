#include "yeln/stop_signal.hpp"

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <mutex>
#include <utility>
#include <vector>

namespace zelk::yeln {

namespace asio = boost::asio;

struct StopSignal::Waiters {
  struct Waiter {
    asio::any_io_executor executor;
    asio::any_completion_handler<void()> resume;
  };
  std::mutex m;
  std::vector<Waiter> list;
};

StopSignal::StopSignal() : waiters_(new Waiters) {}

StopSignal::~StopSignal() { delete waiters_; }

void StopSignal::stop() {
  std::vector<Waiters::Waiter> woken;
  {
    std::lock_guard lk(waiters_->m);
    if (stopped_.exchange(true)) return;
    woken.swap(waiters_->list);
  }
  for (auto& w : woken) asio::post(w.executor, std::move(w.resume));
}

asio::awaitable<void> StopSignal::wait() {
  if (stopped()) co_return;
  co_await asio::async_initiate<decltype(asio::use_awaitable), void()>(
      [this](auto handler) {
        asio::any_io_executor ex = asio::get_associated_executor(handler);
        std::unique_lock lk(waiters_->m);
        if (stopped_.load()) {
          lk.unlock();
          asio::post(ex, std::move(handler));
          return;
        }
        waiters_->list.push_back(Waiters::Waiter{std::move(ex), std::move(handler)});
      },
      asio::use_awaitable);
}

StopChannel make_stop_channel() {
  auto signal = std::make_shared<StopSignal>();
  // The sender shares the signal's storage but stops it when the last sender goes.
  std::shared_ptr<StopSignal> sender(signal.get(), [keep = signal](StopSignal* s) { s->stop(); });
  return StopChannel{std::move(sender), std::move(signal)};
}

}  // namespace zelk::yeln
