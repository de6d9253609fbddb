#pragma once
// An executor run by one thread of its own, for a chain of short socket round trips that
// should not hop between threads: on a multi-threaded pool each resumption may wake another
// worker, which costs about three times the round trip itself.
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <thread>

namespace zelk {

class SingleThread {
 public:
  SingleThread() : thread_([this] { io_.run(); }) {}
  ~SingleThread() { stop(); }
  SingleThread(const SingleThread&) = delete;
  SingleThread& operator=(const SingleThread&) = delete;

  boost::asio::any_io_executor executor() { return io_.get_executor(); }

  // Stops the thread and waits for it; work still waiting on it never resumes and is
  // released with this object.
  void stop() {
    io_.stop();
    if (thread_.joinable()) thread_.join();
  }

 private:
  boost::asio::io_context io_{1};  // run by one thread; others may still post to it
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_{io_.get_executor()};
  std::thread thread_;
};

}  // namespace zelk
