#pragma once
// A running child process that is killed (SIGKILL) when its value is released.
#include <sys/types.h>

#include <utility>

namespace zelk::daemon {

class ChildProcess {
 public:
  ChildProcess() = default;
  explicit ChildProcess(pid_t pid) : pid_(pid) {}
  ChildProcess(ChildProcess&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}
  ChildProcess& operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
      kill();
      pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { kill(); }

  pid_t pid() const { return pid_; }
  // Sends SIGKILL if the process may still run; its exit status is collected in the background.
  void kill();

 private:
  pid_t pid_ = -1;
};

}  // namespace zelk::daemon
