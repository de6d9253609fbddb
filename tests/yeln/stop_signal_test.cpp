/*
 * Checks that a stop reaches coroutines waiting on a thread pool, and that intent ids have the
 * expected text form. The stop tests start waits with co_spawn and watch them through futures,
 * first with an explicit stop, then by dropping shared senders. The id test formats fixed bytes,
 * then matches a generated id against a pattern.
 */
#include "yeln/stop_signal.hpp"
#include "yeln/intent_id.hpp"

#include <gtest/gtest.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_future.hpp>

#include <chrono>
#include <future>
#include <regex>
#include <thread>
#include <vector>

namespace zelk::yeln {
namespace {

namespace asio = boost::asio;
using namespace std::chrono_literals;

TEST(StopSignal, StopFromAnotherThreadWakesEveryWaiter) {
  asio::thread_pool pool(3);
  StopSignal signal;
  std::vector<std::future<void>> waiters;
  for (int i = 0; i < 8; ++i) {
    waiters.push_back(asio::co_spawn(pool, signal.wait(), asio::use_future));
  }
  // Gives the waits time to start; without it, the check below could pass merely because no
  // coroutine had run yet.
  std::this_thread::sleep_for(20ms);
  for (auto& w : waiters) EXPECT_EQ(w.wait_for(0ms), std::future_status::timeout);
  std::thread([&] {
    signal.stop();
    // A repeated stop must be harmless.
    signal.stop();
  }).join();
  for (auto& w : waiters) EXPECT_EQ(w.wait_for(5s), std::future_status::ready);
  EXPECT_TRUE(signal.stopped());
  // A wait after the stop returns at once.
  EXPECT_EQ(asio::co_spawn(pool, signal.wait(), asio::use_future).wait_for(5s), std::future_status::ready);
}

TEST(StopSignal, ReleasingTheLastSenderStopsTheReceiver) {
  asio::thread_pool pool(1);
  StopChannel channel = make_stop_channel();
  auto waiting = asio::co_spawn(pool, channel.receiver->wait(), asio::use_future);
  // The second owner keeps the channel open when the first is reset, so only the later
  // copy.reset() stops the receiver.
  auto copy = channel.sender;
  channel.sender.reset();
  EXPECT_FALSE(channel.receiver->stopped());
  copy.reset();
  EXPECT_TRUE(channel.receiver->stopped());
  EXPECT_EQ(waiting.wait_for(5s), std::future_status::ready);
}

TEST(IntentId, IsAVersion4UuidInLowerCase) {
  std::array<std::uint8_t, 16> ones;
  ones.fill(0xff);
  // With every bit set, the forced ones show: byte 6 turns from ff to 4f (version), byte 8 from ff
  // to bf (variant).
  EXPECT_EQ(format_intent_id(ones), "ffffffff-ffff-4fff-bfff-ffffffffffff");
  std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::string a = new_intent_id();
  EXPECT_TRUE(std::regex_match(a, shape)) << a;
  EXPECT_NE(a, new_intent_id());
}

}  // namespace
}  // namespace zelk::yeln
