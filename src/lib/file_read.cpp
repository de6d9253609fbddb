#include "lib/file_read.hpp"
#include "lib/unique_fd.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelk {
namespace {

std::string size_text(std::size_t limit) {
  if (limit >= (std::size_t{1} << 20) && limit % (std::size_t{1} << 20) == 0)
    return std::to_string(limit >> 20) + " MiB";
  return std::to_string(limit) + " bytes";
}

using Descriptor = UniqueFd;

}  // namespace

Result<std::string> read_stored_file(const std::string& path, std::size_t limit) {
  if (path.find('\0') != std::string::npos) return fail(path + ": " + std::strerror(EINVAL));
  int opened;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return fail(path + ": " + std::strerror(errno));
  Descriptor fd(opened);
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return fail(path + ": " + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return fail(path + " is not a regular file");
  if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > limit)
    return fail(path + " is larger than " + size_text(limit));

  // The size told by fstat is only a hint (a file may grow while it is read, and some
  // report none): the limit holds on what is actually read.
  std::string text;
  char buffer[65536];
  while (true) {
    ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(path + ": " + std::strerror(errno));
    }
    if (got == 0) return text;
    if (text.size() + static_cast<std::size_t>(got) > limit) return fail(path + " is larger than " + size_text(limit));
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace zelk
