#pragma once
// Test support: a FIFO standing where a file is read, and a guard that a call reading it
// returns instead of waiting for a writer. Were the call to block, the guard opens the FIFO
// for writing once (so the blocked open returns) and reports that it had to.
//
//   make_fifo(home + "/.zelk/sessions.json");
//   EXPECT_TRUE(returns_without_a_writer({fifo}, [&] { choose_session_dir(home); }));
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelk::testing {

inline void make_fifo(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path);
}

// Whether `call` returned within the wait without anyone writing to the FIFOs.
inline bool returns_without_a_writer(const std::vector<std::string>& fifos, std::function<void()> call,
                                     std::chrono::seconds wait = std::chrono::seconds(5)) {
  auto done = std::async(std::launch::async, std::move(call));
  if (done.wait_for(wait) == std::future_status::ready) return true;
  // Release a blocked reader: a writer that opens and closes gives it an empty file.
  for (int round = 0; round < 50 && done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready; ++round)
    for (const auto& fifo : fifos) {
      int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  done.wait();
  return false;
}

}  // namespace zelk::testing
