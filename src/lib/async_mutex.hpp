#pragma once
// A lock that a coroutine awaits without blocking its worker thread, and a value kept
// behind one. Waiters are served in arrival order; each resumes on its own executor.
#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace zelk {

class AsyncMutex {
 public:
  class Guard {
   public:
    Guard() = default;
    explicit Guard(AsyncMutex* owner) : owner_(owner) {}
    Guard(Guard&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)) {}
    Guard& operator=(Guard&& other) noexcept {
      if (this != &other) {
        release();
        owner_ = std::exchange(other.owner_, nullptr);
      }
      return *this;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { release(); }

    void release() {
      if (auto* owner = std::exchange(owner_, nullptr)) owner->unlock();
    }
    explicit operator bool() const { return owner_ != nullptr; }

   private:
    AsyncMutex* owner_ = nullptr;
  };

  AsyncMutex() = default;
  AsyncMutex(const AsyncMutex&) = delete;
  AsyncMutex& operator=(const AsyncMutex&) = delete;

  std::optional<Guard> try_lock() {
    std::lock_guard lk(m_);
    if (locked_) return std::nullopt;
    locked_ = true;
    return Guard(this);
  }

  boost::asio::awaitable<Guard> lock() {
    if (auto guard = try_lock()) co_return std::move(*guard);
    co_await boost::asio::async_initiate<decltype(boost::asio::use_awaitable), void()>(
        [this](auto handler) {
          std::unique_lock lk(m_);
          if (!locked_) {
            locked_ = true;
            lk.unlock();
            boost::asio::any_io_executor ex = boost::asio::get_associated_executor(handler);
            boost::asio::post(ex, std::move(handler));
            return;
          }
          boost::asio::any_io_executor ex = boost::asio::get_associated_executor(handler);
          waiters_.push_back(Waiter{std::move(ex), std::move(handler)});
        },
        boost::asio::use_awaitable);
    co_return Guard(this);
  }

 private:
  // Hands the lock straight to the oldest waiter, or frees it.
  void unlock() {
    std::unique_lock lk(m_);
    if (waiters_.empty()) {
      locked_ = false;
      return;
    }
    Waiter next = std::move(waiters_.front());
    waiters_.pop_front();
    lk.unlock();
    boost::asio::post(next.executor, std::move(next.resume));
  }

  struct Waiter {
    boost::asio::any_io_executor executor;
    boost::asio::any_completion_handler<void()> resume;
  };

  std::mutex m_;
  bool locked_ = false;
  std::deque<Waiter> waiters_;
};

template <class T>
class Guarded {
 public:
  class Lock {
   public:
    Lock(AsyncMutex::Guard guard, T* value) : guard_(std::move(guard)), value_(value) {}
    T& operator*() const { return *value_; }
    T* operator->() const { return value_; }

   private:
    AsyncMutex::Guard guard_;
    T* value_;
  };

  Guarded() = default;
  explicit Guarded(T initial) : value_(std::move(initial)) {}

  boost::asio::awaitable<Lock> lock() {
    auto guard = co_await mutex_.lock();
    co_return Lock(std::move(guard), &value_);
  }

  // Takes the lock, copies the value, releases the lock.
  boost::asio::awaitable<T> copy() {
    auto held = co_await lock();
    co_return *held;
  }

 private:
  AsyncMutex mutex_;
  T value_{};
};

}  // namespace zelk
