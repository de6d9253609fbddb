#pragma once
// Test support for coroutine code:
//   run_on_pool(task, timeout)       runs an awaitable on the shared test pool (4 threads) and
//                                    returns its value; throws (failing the test) on time-out
//                                    or when the task throws.
//   run_on_pool(executor, task, ...) the same on an executor of the test's own.
//   wait_until(predicate, timeout)   polls every 5 ms; true as soon as the predicate holds.
// The default limits are generous: each returns as soon as the work is done, and on a loaded
// machine starting a Node daemon alone can take many seconds.
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace zelk::testing {

using namespace std::chrono_literals;

boost::asio::thread_pool& test_pool();

template <class T>
T run_on_pool(boost::asio::any_io_executor executor, boost::asio::awaitable<T> task,
              std::chrono::milliseconds timeout = 60s) {
  auto done = boost::asio::co_spawn(executor, std::move(task), boost::asio::use_future);
  if (done.wait_for(timeout) != std::future_status::ready) {
    throw std::runtime_error("task did not finish in time");
  }
  return done.get();
}

template <class T>
T run_on_pool(boost::asio::awaitable<T> task, std::chrono::milliseconds timeout = 60s) {
  return run_on_pool(test_pool().get_executor(), std::move(task), timeout);
}

bool wait_until(const std::function<bool()>& predicate, std::chrono::milliseconds timeout = 60s);

}  // namespace zelk::testing
