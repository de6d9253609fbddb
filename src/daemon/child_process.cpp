#include "daemon/child_process.hpp"

#include "lib/unique_fd.hpp"

#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>

extern char** environ;

namespace zelk::daemon {
namespace {

using Fd = UniqueFd;

struct Pipe {
  Fd read, write;
};

Result<Pipe> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return fail(std::strerror(errno));
  return Pipe{Fd(fds[0]), Fd(fds[1])};
}

// The executable `program` names: itself when it holds a slash, else the first match in PATH.
Result<std::string> locate(const std::string& program) {
  if (program.empty()) return fail(std::strerror(ENOENT));
  if (program.find('\0') != std::string::npos) return fail(std::strerror(EINVAL));
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  int last_error = ENOENT;
  while (true) {
    auto colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    std::string candidate = dir.empty() ? program : std::string(dir) + "/" + program;
    struct stat info {};
    if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
      last_error = EACCES;
    }
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return fail(std::strerror(last_error));
}

// Reads both pipes (discarding what comes) until the child exits, which its process
// descriptor tells; then ends what is left of its group and collects it, so a daemon that
// stops on its own never stays behind as a zombie. Pipes that close before are dropped; pipes
// that a process of the child's keeps open are not read any further.
void watch(int out, int err, std::shared_ptr<const ProcessHandle> process) {
  std::array<pollfd, 3> fds{pollfd{out, POLLIN, 0}, pollfd{err, POLLIN, 0}, pollfd{process->fd(), POLLIN, 0}};
  char sink[4096];
  while (true) {
    if (::poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[2].revents != 0) break;
    for (std::size_t i = 0; i < 2; ++i) {
      auto& p = fds[i];
      if (p.fd < 0 || p.revents == 0) continue;
      ssize_t n = ::read(p.fd, sink, sizeof sink);
      if (n > 0 || (n < 0 && errno == EINTR)) continue;
      ::close(p.fd);
      p.fd = -1;
    }
  }
  process->collect();
  for (std::size_t i = 0; i < 2; ++i)
    if (fds[i].fd >= 0) ::close(fds[i].fd);
}

// Between fork and exec: only async-signal-safe calls. Reports a failure's errno on `status`.
[[noreturn]] void become_child(pid_t parent, const char* file, char* const argv[], int in, int out, int err,
                               int status) {
  auto give_up = [status] {
    int code = errno;
    [[maybe_unused]] auto written = ::write(status, &code, sizeof code);
    ::_exit(127);
  };
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) give_up();
  if (::getppid() != parent) ::_exit(127);  // the parent is already gone
  // Its own group, so that what it starts can be ended with it.
  if (::setpgid(0, 0) != 0) give_up();
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) give_up();
  // Descriptors opened elsewhere in the application without close-on-exec stay behind.
  ::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC);
  ::execve(file, argv, environ);
  give_up();
  ::_exit(127);
}

}  // namespace

Result<ChildProcess> ChildProcess::spawn(const std::string& program, const std::vector<std::string>& args) {
  auto file = locate(program);
  if (!file) return fail(file.error());
  std::vector<std::string> owned{program};
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : owned) {
    if (a.find('\0') != std::string::npos) return fail(std::strerror(EINVAL));
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);

  Fd null_in(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  if (null_in.get() < 0) return fail(std::strerror(errno));
  auto out = make_pipe();
  if (!out) return fail(out.error());
  auto err = make_pipe();
  if (!err) return fail(err.error());
  auto status = make_pipe();
  if (!status) return fail(status.error());

  pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid < 0) return fail(std::strerror(errno));
  if (pid == 0) {
    become_child(parent, file->c_str(), argv.data(), null_in.get(), out->write.get(), err->write.get(),
                 status->write.get());
  }
  out->write.reset();
  err->write.reset();
  status->write.reset();

  int child_errno = 0;
  ssize_t n;
  do {
    n = ::read(status->read.get(), &child_errno, sizeof child_errno);
  } while (n < 0 && errno == EINTR);
  if (n == static_cast<ssize_t>(sizeof child_errno)) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return fail(std::strerror(child_errno));
  }

  // The process descriptor names this child for good: a signal sent through it never reaches
  // another process that took the pid after this one was collected.
  int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) {
    int error = errno;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return fail(std::strerror(error));
  }
  auto process = std::make_shared<const ProcessHandle>(pid, pidfd);
  std::thread(watch, out->read.release(), err->read.release(), process).detach();
  return ChildProcess(std::move(process));
}

ProcessHandle::~ProcessHandle() { ::close(fd_); }

void ProcessHandle::kill_group() const {
  std::lock_guard held(lock_);
  if (collected_) return;
  // The child itself through its descriptor (it may have left its group), then the group.
  ::syscall(SYS_pidfd_send_signal, fd_, SIGKILL, nullptr, 0);
  ::kill(-pid_, SIGKILL);
}

void ProcessHandle::collect() const {
  // Waits for the exit without collecting it (at once when it has happened), so the lock is
  // never held while the child runs.
  siginfo_t exited{};
  while (::waitid(P_PIDFD, static_cast<id_t>(fd_), &exited, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  std::lock_guard held(lock_);
  if (collected_) return;
  ::kill(-pid_, SIGKILL);
  siginfo_t info{};
  while (::waitid(P_PIDFD, static_cast<id_t>(fd_), &info, WEXITED) < 0 && errno == EINTR) {
  }
  collected_ = true;
}

void ChildProcess::kill() {
  auto process = std::exchange(process_, nullptr);
  if (!process) return;
  // Collected by the watching thread; a child that has already been collected is not signalled.
  process->kill_group();
}

}  // namespace zelk::daemon
