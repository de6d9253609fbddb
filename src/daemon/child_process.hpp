#pragma once
// A running child process that is killed (SIGKILL) when its value is released.
#include "lib/result.hpp"

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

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

  // Starts `program` (a path, or a bare name looked up in PATH) with `args`, inheriting the
  // environment and working directory. Standard input reads /dev/null; standard output and
  // error go to pipes that a background thread drains and discards, so the child never
  // blocks on them. No other descriptor is inherited, the signal mask and SIGPIPE are reset,
  // and the child is sent SIGKILL when the thread that started it ends (with this process).
  // The error is the operating system's text.
  static Result<ChildProcess> spawn(const std::string& program, const std::vector<std::string>& args);

  pid_t pid() const { return pid_; }
  // Sends SIGKILL if the process may still run; its exit status is collected in the background.
  // Only this child's own pid is ever waited for.
  void kill();

 private:
  pid_t pid_ = -1;
};

}  // namespace zelk::daemon
