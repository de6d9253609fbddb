#pragma once
// The one reader of the small files we keep (credential files, the project register, the
// session and credentials metadata): it never waits on a FIFO or a device and never reads
// without bound. The file is opened without blocking, checked on its descriptor to be a
// regular file, and read up to a limit far above any real one.
#include "lib/result.hpp"

#include <cstddef>
#include <expected>
#include <string>

namespace zelk {

// 16 MiB: a register of a hundred thousand projects or a credential file of as many keys
// stays well under it.
inline constexpr std::size_t kStoredFileLimit = std::size_t{16} << 20;

// The whole file. The error names the path: "<path>: No such file or directory" (the
// system's text), "<path> is not a regular file", "<path> is larger than 16 MiB".
Result<std::string> read_stored_file(const std::string& path, std::size_t limit = kStoredFileLimit);

// Why a bounded read stopped: the system's error number, or 0 when the file held more than
// the limit.
struct ReadFault {
  int error = 0;
};
// An opened regular file from where it stands to its end, at most `limit` bytes. Its size
// (told by fstat) is checked before the first read, and the limit holds on what is read too:
// a file may grow while it is read.
std::expected<std::string, ReadFault> read_open_file(int fd, std::size_t limit);

// A limit as people read it: "16 MiB", "100 bytes".
std::string size_text(std::size_t bytes);

}  // namespace zelk
