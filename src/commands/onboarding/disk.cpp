#include "commands/onboarding/disk.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace zelk::onboarding::disk {
namespace {

std::string cause(int error) { return std::strerror(error); }

bool no_nul(const std::string& path) { return path.find('\0') == std::string::npos; }

Result<void> write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return fail(cause(errno));
    }
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return {};
}

Result<void> write_and_close(int fd, std::string_view text) {
  auto wrote = write_all(fd, text);
  if (::close(fd) != 0 && wrote) return fail(cause(errno));
  return wrote;
}

Result<int> open_file(const std::string& path, int flags, mode_t mode) {
  if (!no_nul(path)) return fail(cause(EINVAL));
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(cause(errno));
  return fd;
}

}  // namespace

Result<void> make_dirs(const std::string& path) {
  if (!no_nul(path)) return fail(cause(EINVAL));
  if (path.empty()) return {};
  // Walk the prefixes, creating each missing folder.
  std::size_t at = 0;
  while (true) {
    std::size_t slash = path.find('/', at);
    std::string prefix = path.substr(0, slash);
    if (!prefix.empty()) {
      if (::mkdir(prefix.c_str(), 0777) != 0) {
        int error = errno;
        struct stat info{};
        if (error == EEXIST) {
          if (::stat(prefix.c_str(), &info) != 0) return fail(cause(errno));
          if (!S_ISDIR(info.st_mode)) return fail(slash == std::string::npos ? cause(EEXIST) : cause(ENOTDIR));
        } else if (!(::stat(prefix.c_str(), &info) == 0 && S_ISDIR(info.st_mode))) {
          return fail(cause(error));
        }
      }
    }
    if (slash == std::string::npos) return {};
    at = slash + 1;
  }
}

Result<void> write_text(const std::string& path, std::string_view text) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (!fd) return fail(fd.error());
  return write_and_close(*fd, text);
}

Result<void> create_if_absent(const std::string& path, std::string_view text, mode_t mode) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
  if (!fd) {
    if (exists_no_follow(path)) return {};
    return fail(fd.error());
  }
  return write_and_close(*fd, text);
}

Result<void> replace_atomic(const std::string& path, std::string_view text,
                            std::optional<mode_t> forced_mode, bool sync) {
  static std::atomic<unsigned> counter{0};
  std::string folder = parent_of(path).value_or(".");
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  std::string temp = join(folder, "." + name + ".tmp-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(counter.fetch_add(1)));
  std::optional<mode_t> mode = forced_mode;
  struct stat old{};
  if (!mode && no_nul(path) && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    mode = old.st_mode & 07777;
  auto fd = open_file(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode.value_or(0666));
  if (!fd) return fail(fd.error());
  auto wrote = write_all(*fd, text);
  if (wrote && mode && ::fchmod(*fd, *mode) != 0) wrote = fail(cause(errno));
  if (wrote && sync && ::fsync(*fd) != 0) wrote = fail(cause(errno));
  if (::close(*fd) != 0 && wrote) wrote = fail(cause(errno));
  if (wrote && ::rename(temp.c_str(), path.c_str()) != 0) wrote = fail(cause(errno));
  if (!wrote) ::unlink(temp.c_str());
  return wrote;
}

Result<void> append_text(const std::string& path, std::string_view text) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (!fd) return fail(fd.error());
  return write_and_close(*fd, text);
}

std::optional<std::string> read_text(const std::string& path) {
  auto fd = open_file(path, O_RDONLY, 0);
  if (!fd) return std::nullopt;
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t got = ::read(*fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(*fd);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(*fd);
  return text;
}

bool exists_no_follow(const std::string& path) {
  struct stat info{};
  return no_nul(path) && ::lstat(path.c_str(), &info) == 0;
}

bool is_regular_no_follow(const std::string& path) {
  struct stat info{};
  return no_nul(path) && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_regular(const std::string& path) {
  struct stat info{};
  return no_nul(path) && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the descriptor releases its lock
}

Result<std::vector<FileLock>> lock_beside(std::vector<std::string> paths) {
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<FileLock> held;
  for (const auto& path : paths) {
    auto fd = open_file(path + ".lock", O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (!fd) return fail(fd.error());
    FileLock lock(*fd);
    while (::flock(*fd, LOCK_EX) != 0) {
      if (errno != EINTR) return fail(cause(errno));
    }
    held.push_back(std::move(lock));
  }
  return held;
}

Result<std::string> set_aside(const std::string& path, std::string_view stamp) {
  std::string base = path + ".corrupt-" + std::string(stamp);
  for (int n = 0; n < 1000; ++n) {
    std::string target = n == 0 ? base : base + "-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
      return target;
    if (errno != EEXIST) return fail(cause(errno));
  }
  return fail(cause(EEXIST));
}

std::optional<std::string> parent_of(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::nullopt;
  if (slash == 0) return std::string("/");
  return path.substr(0, slash);
}

std::string join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

}  // namespace zelk::onboarding::disk
