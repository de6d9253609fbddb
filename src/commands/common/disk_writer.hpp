#pragma once
// The one small writer that puts texts on disk. Errors carry the system's own text
// ("Permission denied", "Not a directory"); callers add what failed.
#include "lib/result.hpp"

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zelk::common::disk {

// The folder and every missing ancestor; an existing folder (or link to one) is fine.
Result<void> make_dirs(const std::string& path);
// Creates the file only when nothing exists at the path, with `mode`, and writes the text;
// anything already there (a file, a folder, a link) is left as it is.
Result<void> create_if_absent(const std::string& path, std::string_view text, mode_t mode);
// Replaces the file as one step: a new file beside it, written (and flushed when `sync`),
// then renamed over the path. A link at the path is replaced, never followed. The new file
// gets `forced_mode` when given, else the old file's mode, else 0666 less the umask.
Result<void> replace_atomic(const std::string& path, std::string_view text, std::optional<mode_t> forced_mode,
                            bool sync);
// Opens for appending (created 0666 less the umask) and writes the line in one write.
Result<void> append_text(const std::string& path, std::string_view text);

// The whole file, or none when it cannot be read: read_stored_file's rules (no FIFO or device,
// at most its limit), without the reason.
std::optional<std::string> read_text(const std::string& path);
// Whether anything (a link included) stands at the path.
bool exists_no_follow(const std::string& path);
// Whether a regular file (not a link) stands at the path.
bool is_regular_no_follow(const std::string& path);
// Whether a symbolic link stands at the path.
bool is_link(const std::string& path);
// Whether a regular file stands at the path, following links.
bool is_regular(const std::string& path);

// An advisory lock (flock) on `<path>.lock`, the file created 0600 when missing; held until
// the value is released. It serialises writers in other processes as well as other threads.
class FileLock {
 public:
  FileLock() = default;
  FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  friend Result<std::vector<FileLock>> lock_beside(std::vector<std::string> paths);
  int fd_ = -1;
};

// Locks beside each of the files, in byte order of their paths (each once), so that writers
// taking overlapping sets never wait on one another in a circle. Waits for each lock.
Result<std::vector<FileLock>> lock_beside(std::vector<std::string> paths);

// Moves what stands at `path` to `<path>.corrupt-<stamp>` (or `-<stamp>-<n>` when taken)
// without replacing anything; returns the new path.
Result<std::string> set_aside(const std::string& path, std::string_view stamp);

// A folder opened once, below which every write is resolved one name at a time without
// following a symbolic link: nothing written through it lands outside the folder, whatever
// links were planted inside. A link on the way is refused with "<path> is a symbolic link;
// onboarding writes only inside the session folder", naming it. Paths are relative to the
// folder; "." and ".." are refused as names.
class Beneath {
 public:
  // The folder itself may be reached through links (it is the owner's path).
  static Result<Beneath> open(const std::string& folder);
  Beneath(Beneath&& other) noexcept : root_(std::move(other.root_)), fd_(std::exchange(other.fd_, -1)) {}
  Beneath(const Beneath&) = delete;
  Beneath& operator=(const Beneath&) = delete;
  Beneath& operator=(Beneath&&) = delete;
  ~Beneath();

  // As make_dirs, below the folder.
  Result<void> make_dirs(std::string_view relative) const;
  // As create_if_absent; the parent folder must exist.
  Result<void> create_if_absent(std::string_view relative, std::string_view text, mode_t mode) const;
  // As replace_atomic (the old file's mode kept, else 0666 less the umask); a link at the
  // name is refused, not replaced. The parent folder must exist.
  Result<void> replace_atomic(std::string_view relative, std::string_view text, bool sync) const;
  // As append_text; only a regular file is appended to. The parent folder must exist.
  Result<void> append_text(std::string_view relative, std::string_view text) const;

 private:
  Beneath(std::string root, int fd) : root_(std::move(root)), fd_(fd) {}
  std::string root_;
  int fd_ = -1;
};

// What stands in the way of creating `relative` below `root` as a folder (make_dirs) or of
// writing it as a file, looked at without changing anything: the text the write would fail
// with ("File exists", "Not a directory", "Is a directory", the link refusal), or none.
std::optional<std::string> folder_obstacle(const std::string& root, std::string_view relative);
std::optional<std::string> file_obstacle(const std::string& root, std::string_view relative);
// Only the link refusal of the first link on the way to `relative` (itself included).
std::optional<std::string> link_obstacle(const std::string& root, std::string_view relative);
// What make_dirs(path) would fail with because something other than a folder stands at the
// path or an ancestor (links followed), or none.
std::optional<std::string> dirs_obstacle(const std::string& path);

// What must not stand where a file the owner keeps (a credential file, a list) is rewritten:
// a folder ("Is a directory", as the rename over it fails) or a FIFO, socket or device
// ("<path> is not a regular file"). None for nothing, a regular file or a link, which the
// rewrite takes the place of.
std::optional<std::string> kept_file_obstacle(const std::string& path);

// The parent folder of a path, or none ("credentials.env" has none).
std::optional<std::string> parent_of(const std::string& path);
std::string join(const std::string& folder, std::string_view name);

}  // namespace zelk::common::disk
