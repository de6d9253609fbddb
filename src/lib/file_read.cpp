#include "lib/file_read.hpp"
#include "lib/unique_fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelk {

std::string size_text(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::expected<std::string, ReadFault> read_open_file(int fd, std::size_t limit) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::unexpected(ReadFault{errno});
  if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > limit) return std::unexpected(ReadFault{});
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(ReadFault{errno});
    }
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > limit) return std::unexpected(ReadFault{});
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

Result<std::string> read_stored_file(const std::string& path, std::size_t limit) {
  if (path.find('\0') != std::string::npos) return fail(path + ": " + std::strerror(EINVAL));
  int opened;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return fail(path + ": " + std::strerror(errno));
  UniqueFd fd(opened);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fail(path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(path + " is not a regular file");
  auto text = read_open_file(fd.get(), limit);
  if (!text && text.error().error != 0) return fail(path + ": " + std::strerror(text.error().error));
  if (!text) return fail(path + " is larger than " + size_text(limit));
  return std::move(*text);
}

}  // namespace zelk
