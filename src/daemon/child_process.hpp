#pragma once
// A running child process that is killed (SIGKILL) when its value is released, together with
// every process it started in its process group.
#include "lib/result.hpp"

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace zelk::daemon {

// A started child: its pid, a process descriptor (pidfd) that names it for good, and its
// process group, which it leads (the group's id is its pid).
class ProcessHandle {
 public:
  ProcessHandle(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  ~ProcessHandle();
  pid_t pid() const { return pid_; }
  int fd() const { return fd_; }

  // Sends SIGKILL to the child and to its process group, unless the child was collected.
  void kill_group() const;
  // Once the child has exited: ends what is left of its group, then collects its status.
  void collect() const;

 private:
  pid_t pid_;
  int fd_;
  // Until the child is collected its pid stays taken, so the group's id cannot name another
  // group; both signals and the collection happen under this lock.
  mutable std::mutex lock_;
  mutable bool collected_ = false;
};

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(ChildProcess&& other) noexcept : process_(std::exchange(other.process_, nullptr)) {}
  ChildProcess& operator=(ChildProcess&& other) noexcept {
    if (this != &other) {
      kill();
      process_ = std::exchange(other.process_, nullptr);
    }
    return *this;
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() { kill(); }

  // Starts `program` (a path, or a bare name looked up in PATH) with `args`, inheriting the
  // environment and working directory, as the leader of a new process group. Standard input
  // reads /dev/null; standard output and error go to pipes that a background thread drains
  // and discards, so the child never blocks on them. When the child exits, that thread ends
  // the rest of its group, collects its exit status and stops reading (what the child started
  // may hold the pipes open for good). No other descriptor is inherited, the signal mask and
  // SIGPIPE are reset, and the child is sent SIGKILL when the thread that started it ends
  // (with this process). The error is the operating system's text.
  static Result<ChildProcess> spawn(const std::string& program, const std::vector<std::string>& args);

  pid_t pid() const { return process_ ? process_->pid() : -1; }
  // Sends SIGKILL to the process and its group if it may still run; its exit status is
  // collected in the background.
  void kill();

 private:
  explicit ChildProcess(std::shared_ptr<const ProcessHandle> process) : process_(std::move(process)) {}
  std::shared_ptr<const ProcessHandle> process_;
};

}  // namespace zelk::daemon
