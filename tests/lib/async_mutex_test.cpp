#include "lib/async_mutex.hpp"

#include <gtest/gtest.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>

#include <atomic>
#include <future>

namespace zelk {
namespace {

namespace asio = boost::asio;

// Many tasks on several threads increment a plain counter under the lock, each pausing
// while holding it: no increment may be lost and at most one task may be inside at once.
TEST(AsyncMutex, SerialisesTasksAcrossThreads) {
  asio::thread_pool pool(4);
  Guarded<int> counter(0);
  std::atomic<int> inside{0};
  std::atomic<int> most_inside{0};
  constexpr int kTasks = 64;
  std::atomic<int> done{0};
  std::promise<void> all_done;

  for (int i = 0; i < kTasks; ++i) {
    asio::co_spawn(
        pool,
        [&]() -> asio::awaitable<void> {
          auto held = co_await counter.lock();
          int now = ++inside;
          int seen = most_inside.load();
          while (now > seen && !most_inside.compare_exchange_weak(seen, now)) {
          }
          int before = *held;
          asio::any_io_executor executor = co_await asio::this_coro::executor;
          asio::steady_timer pause(executor, std::chrono::microseconds(200));
          co_await pause.async_wait(asio::use_awaitable);
          *held = before + 1;
          --inside;
          if (++done == kTasks) all_done.set_value();
        },
        asio::detached);
  }
  all_done.get_future().wait();
  auto value = asio::co_spawn(pool, counter.copy(), asio::use_future);
  EXPECT_EQ(value.get(), kTasks);
  EXPECT_EQ(most_inside.load(), 1);
  pool.join();
}

}  // namespace
}  // namespace zelk
