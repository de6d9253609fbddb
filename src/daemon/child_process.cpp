#include "daemon/child_process.hpp"

#include <signal.h>
#include <sys/wait.h>

#include <thread>

namespace zelk::daemon {

void ChildProcess::kill() {
  pid_t pid = std::exchange(pid_, -1);
  if (pid <= 0) return;
  ::kill(pid, SIGKILL);
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

}  // namespace zelk::daemon
