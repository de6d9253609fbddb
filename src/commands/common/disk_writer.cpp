/*
 * Creates, replaces, appends to, renames and locks files through POSIX calls, handing errors back
 * as the system's message text. The free functions take whole paths, while the Beneath methods
 * keep a folder's descriptor open and walk relative paths from it one name at a time, so a link
 * inside cannot redirect them. The obstacle functions look at the same paths with lstat or stat
 * and change nothing. Their answer can be out of date by the time of the write, so the writers
 * check again for themselves.
 */
#include "commands/common/disk_writer.hpp"

#include "lib/file_read.hpp"
#include "lib/unique_fd.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace zelk::common::disk {
namespace {

std::string cause(int error) { return std::strerror(error); }

// A std::string may hold a NUL, but c_str() ends there for the system, so a path of "a", NUL, "b"
// would act on "a" instead.
bool no_nul(const std::string& path) { return path.find('\0') == std::string::npos; }

// One write may take only part of the text, so each round drops what was accepted: of 10 bytes
// with 4 taken, 6 go to the next call. An interrupted call is repeated. After a failure the bytes
// already written stay in the file.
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

// Takes over the descriptor and closes it whether or not the write worked. close can be the first
// call to report a lost write, so its error counts, but it does not hide an earlier one.
Result<void> write_and_close(int fd, std::string_view text) {
  auto wrote = write_all(fd, text);
  if (::close(fd) != 0 && wrote) return fail(cause(errno));
  return wrote;
}

// The caller owns the descriptor returned. `mode` matters only together with O_CREAT and is still
// reduced by the umask; O_CLOEXEC keeps the descriptor out of programs started with exec.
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

// For "/a/b" the prefixes are "", "/a" and "/a/b"; the empty one before a leading slash is
// skipped. Creating first and looking only after a failure means a folder made by someone else in
// between is accepted. Folders already made stay when a later one fails.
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
        // Saved at once, because the stat below may overwrite errno and the caller should hear why
        // mkdir failed. An existing folder is accepted even when mkdir gave another reason, such
        // as a read-only file system.
        int error = errno;
        struct stat info {};
        if (error == EEXIST) {
          // A link that leads nowhere also makes mkdir say EEXIST; stat follows it and fails, and
          // that error is reported.
          if (::stat(prefix.c_str(), &info) != 0) return fail(cause(errno));
          // The text depends on where the file stands: for "a/b", a file at "a/b" gives "File
          // exists", a file at "a" gives "Not a directory".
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

// O_EXCL makes the check and the creation one step in the kernel, so of two callers racing for the
// path only one creates and writes. The other finds something there and reports success without
// writing.
Result<void> create_if_absent(const std::string& path, std::string_view text, mode_t mode) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode);
  if (!fd) {
    if (exists_no_follow(path)) return {};
    return fail(fd.error());
  }
  return write_and_close(*fd, text);
}

Result<void> replace_atomic(const std::string& path, std::string_view text, std::optional<mode_t> forced_mode,
                            bool sync) {
  static std::atomic<unsigned> counter{0};
  // The new file must be in the same folder, because rename cannot move a file across file
  // systems.
  std::string folder = parent_of(path).value_or(".");
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  // The process id separates processes and the counter separates calls within one. If the name is
  // taken all the same, O_EXCL makes the call fail instead of writing into that file.
  std::string temp =
      join(folder, "." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
  std::optional<mode_t> mode = forced_mode;
  struct stat old {};
  // lstat, so a link at the path does not lend its target's mode; only a regular file's permission
  // bits carry over.
  if (!mode && no_nul(path) && ::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
  auto fd = open_file(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, mode.value_or(0666));
  if (!fd) return fail(fd.error());
  auto wrote = write_all(*fd, text);
  // The mode passed to open was cut by the umask: 0666 under umask 022 becomes 0644. fchmod sets
  // the exact bits, and does so before the rename so the path never shows the file with others.
  if (wrote && mode && ::fchmod(*fd, *mode) != 0) wrote = fail(cause(errno));
  // Flushing comes before the rename; otherwise a crash could leave the path naming a file whose
  // contents never reached the disk.
  if (wrote && sync && ::fsync(*fd) != 0) wrote = fail(cause(errno));
  if (::close(*fd) != 0 && wrote) wrote = fail(cause(errno));
  if (wrote && ::rename(temp.c_str(), path.c_str()) != 0) wrote = fail(cause(errno));
  // Any failure up to and including the rename leaves the old file untouched, so only the
  // temporary one has to go.
  if (!wrote) ::unlink(temp.c_str());
  return wrote;
}

// O_APPEND moves to the current end at each write, so lines from several writers do not overwrite
// one another. A link at the path is followed here, unlike in Beneath::append_text.
Result<void> append_text(const std::string& path, std::string_view text) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_APPEND, 0666);
  if (!fd) return fail(fd.error());
  return write_and_close(*fd, text);
}

std::optional<std::string> read_text(const std::string& path) {
  auto text = read_stored_file(path);
  if (!text) return std::nullopt;
  return std::move(*text);
}

bool exists_no_follow(const std::string& path) {
  struct stat info {};
  return no_nul(path) && ::lstat(path.c_str(), &info) == 0;
}

bool is_regular_no_follow(const std::string& path) {
  struct stat info {};
  return no_nul(path) && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_link(const std::string& path) {
  struct stat info {};
  return no_nul(path) && ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool is_regular(const std::string& path) {
  struct stat info {};
  return no_nul(path) && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The lock held so far is released before the other one is taken over. Without the self check, a
// move onto itself would close its own descriptor and lose the lock.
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
  // Needed for correctness, not only economy: flock belongs to the open file description, so
  // opening the same lock file twice would make the second flock wait forever on the first.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  std::vector<FileLock> held;
  for (const auto& path : paths) {
    auto fd = open_file(path + ".lock", O_RDWR | O_CREAT | O_NOFOLLOW, 0600);
    if (!fd) return fail(fd.error());
    // Owned before the wait, so a failing flock still closes the descriptor. Any early return also
    // destroys `held`, which releases the locks taken so far.
    FileLock lock(*fd);
    while (::flock(*fd, LOCK_EX) != 0) {
      if (errno != EINTR) return fail(cause(errno));
    }
    held.push_back(std::move(lock));
  }
  return held;
}

// RENAME_NOREPLACE refuses a taken target within the rename itself, so no separate check can be
// overtaken. With path "a.json" and stamp "7" the names tried are "a.json.corrupt-7", then
// "a.json.corrupt-7-1", up to "-999"; only a taken name leads to the next try.
Result<std::string> set_aside(const std::string& path, std::string_view stamp) {
  std::string base = path + ".corrupt-" + std::string(stamp);
  for (int n = 0; n < 1000; ++n) {
    std::string target = n == 0 ? base : base + "-" + std::to_string(n);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
    if (errno != EEXIST) return fail(cause(errno));
  }
  return fail(cause(EEXIST));
}

namespace {

std::string link_refusal(const std::string& path) {
  return path + " is a symbolic link; onboarding writes only inside the session folder";
}

// The names of a relative path; none when one of them is "." or "..".
std::optional<std::vector<std::string>> names_of(std::string_view relative) {
  std::vector<std::string> names;
  while (!relative.empty()) {
    std::size_t slash = relative.find('/');
    std::string_view name = relative.substr(0, slash);
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
    // Empty names are dropped, so "/a//b/" gives "a" and "b": a leading slash does not make the
    // path absolute.
    if (name.empty()) continue;
    if (name == "." || name == "..") return std::nullopt;
    names.emplace_back(name);
  }
  return names;
}

using Fd = UniqueFd;

bool is_link_at(int folder, const std::string& name) {
  struct stat info {};
  return ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

// O_NOFOLLOW guards only the last name of a path, so `name` must be a single name without slashes.
// The callers keep to this by passing names from names_of, or a temporary name built from one.
Result<int> open_at(int folder, const std::string& name, int flags, mode_t mode) {
  if (!no_nul(name)) return fail(cause(EINVAL));
  int fd;
  do {
    fd = ::openat(folder, name.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(cause(errno));
  return fd;
}

// The folder at `names` below `root` (the first `count` names), opened one name at a time
// and never through a link; missing folders are made when `create`.
Result<Fd> open_folder(int root, const std::string& root_path, const std::vector<std::string>& names, std::size_t count,
                       bool create) {
  // The walk replaces `at` at every step, so it starts from a duplicate and leaves the caller's
  // root descriptor alone.
  Fd at(::dup(root));
  if (at.get() < 0) return fail(cause(errno));
  std::string path = root_path;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& name = names[i];
    path = join(path, name);
    if (!no_nul(name)) return fail(cause(EINVAL));
    // A folder that exists is fine even where a new one could not be made (read-only).
    int made_error = 0;
    if (create && ::mkdirat(at.get(), name.c_str(), 0777) != 0 && errno != EEXIST) made_error = errno;
    auto next = open_at(at.get(), name, O_RDONLY | O_DIRECTORY, 0);
    if (!next) {
      // Opening a link with O_DIRECTORY and O_NOFOLLOW can fail with plain "Not a directory", so
      // the link is looked for first to give the clearer refusal.
      if (is_link_at(at.get(), name)) return fail(link_refusal(path));
      if (made_error != 0) return fail(cause(made_error));
      // Gives the same text as the free make_dirs when a file stands where the last folder should
      // be.
      if (create && next.error() == cause(ENOTDIR) && i + 1 == count) return fail(cause(EEXIST));
      return fail(next.error());
    }
    at = Fd(*next);
  }
  return at;
}

struct Place {
  Fd folder;
  std::string name;
  std::string path;  // the whole path, for the link refusal
};

// Opens the parent only: "a/b/c.txt" gives the folder "a/b" and the name "c.txt". Missing parents
// are not made, and a path without names, such as "" or "/", is refused.
Result<Place> place_of(int root, const std::string& root_path, std::string_view relative) {
  auto names = names_of(relative);
  if (!names || names->empty()) return fail(cause(EINVAL));
  auto folder = open_folder(root, root_path, *names, names->size() - 1, false);
  if (!folder) return fail(folder.error());
  return Place{std::move(*folder), names->back(), join(root_path, relative)};
}

// Looks along the path without changing anything: the first name that is a link, or that
// stands where a folder must be and is not one.
std::optional<std::string> obstacle(const std::string& root, std::string_view relative, bool as_folder) {
  auto names = names_of(relative);
  if (!names) return cause(EINVAL);
  std::string path = root;
  for (std::size_t i = 0; i < names->size(); ++i) {
    path = join(path, (*names)[i]);
    struct stat info {};
    if (!no_nul(path) || ::lstat(path.c_str(), &info) != 0) return std::nullopt;  // the rest is made
    bool last = i + 1 == names->size();
    if (S_ISLNK(info.st_mode)) return link_refusal(path);
    // A file may replace anything here but a folder. With `as_folder` it is the other way round:
    // only a folder may stand at the last name.
    if (last && !as_folder) return S_ISDIR(info.st_mode) ? std::optional(cause(EISDIR)) : std::nullopt;
    if (!S_ISDIR(info.st_mode)) return last ? cause(EEXIST) : cause(ENOTDIR);
  }
  return std::nullopt;
}

}  // namespace

// Later calls start from this descriptor, so they stay with the folder opened here even if its
// path is renamed or replaced. The path is kept only for messages.
Result<Beneath> Beneath::open(const std::string& folder) {
  auto fd = open_file(folder, O_RDONLY | O_DIRECTORY, 0);
  if (!fd) return fail(fd.error());
  return Beneath(folder, *fd);
}

Beneath::~Beneath() {
  if (fd_ >= 0) ::close(fd_);
}

Result<void> Beneath::make_dirs(std::string_view relative) const {
  auto names = names_of(relative);
  if (!names) return fail(cause(EINVAL));
  // The full count of names is passed, so the last one is made as a folder too.
  auto folder = open_folder(fd_, root_, *names, names->size(), true);
  if (!folder) return fail(folder.error());
  return {};
}

Result<void> Beneath::create_if_absent(std::string_view relative, std::string_view text, mode_t mode) const {
  auto place = place_of(fd_, root_, relative);
  if (!place) return fail(place.error());
  auto fd = open_at(place->folder.get(), place->name, O_WRONLY | O_CREAT | O_EXCL, mode);
  if (!fd) {
    struct stat info {};
    // A link at the last name counts as something already there and is left alone without an
    // error; links in the parent folders were refused by place_of.
    if (::fstatat(place->folder.get(), place->name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) return {};
    return fail(fd.error());
  }
  return write_and_close(*fd, text);
}

Result<void> Beneath::replace_atomic(std::string_view relative, std::string_view text, bool sync) const {
  static std::atomic<unsigned> counter{0};
  auto place = place_of(fd_, root_, relative);
  if (!place) return fail(place.error());
  // Borrowed from `place`, which must stay alive until the last call that uses this number.
  const int folder = place->folder.get();
  std::optional<mode_t> mode;
  struct stat old {};
  if (::fstatat(folder, place->name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    // Refuses a link seen now. One put there afterwards would be replaced by renameat, not
    // followed, so the text still lands in this folder.
    if (S_ISLNK(old.st_mode)) return fail(link_refusal(place->path));
    if (S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
  }
  std::string temp =
      "." + place->name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
  auto fd = open_at(folder, temp, O_WRONLY | O_CREAT | O_EXCL, mode.value_or(0666));
  if (!fd) return fail(fd.error());
  auto wrote = write_all(*fd, text);
  if (wrote && mode && ::fchmod(*fd, *mode) != 0) wrote = fail(cause(errno));
  if (wrote && sync && ::fsync(*fd) != 0) wrote = fail(cause(errno));
  if (::close(*fd) != 0 && wrote) wrote = fail(cause(errno));
  if (wrote && ::renameat(folder, temp.c_str(), folder, place->name.c_str()) != 0) wrote = fail(cause(errno));
  if (!wrote) ::unlinkat(folder, temp.c_str(), 0);
  return wrote;
}

Result<void> Beneath::append_text(std::string_view relative, std::string_view text) const {
  auto place = place_of(fd_, root_, relative);
  if (!place) return fail(place.error());
  // Not blocking: a FIFO in a log's place is refused below instead of waited on.
  auto fd = open_at(place->folder.get(), place->name, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK, 0666);
  if (!fd) {
    if (is_link_at(place->folder.get(), place->name)) return fail(link_refusal(place->path));
    return fail(fd.error());
  }
  struct stat info {};
  // A FIFO with a reader or a device can be opened, so the type is checked. fstat asks about the
  // very file that was opened, which a second lookup by name could not promise.
  if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(*fd);
    return fail(place->path + " is not a regular file");
  }
  return write_and_close(*fd, text);
}

std::optional<std::string> folder_obstacle(const std::string& root, std::string_view relative) {
  return obstacle(root, relative, true);
}

std::optional<std::string> file_obstacle(const std::string& root, std::string_view relative) {
  return obstacle(root, relative, false);
}

std::optional<std::string> link_obstacle(const std::string& root, std::string_view relative) {
  auto names = names_of(relative);
  // A path with "." or ".." has no link to report; folder_obstacle and file_obstacle answer such a
  // path with EINVAL's text.
  if (!names) return std::nullopt;
  std::string path = root;
  for (const auto& name : *names) {
    path = join(path, name);
    struct stat info {};
    if (!no_nul(path) || ::lstat(path.c_str(), &info) != 0) return std::nullopt;
    if (S_ISLNK(info.st_mode)) return link_refusal(path);
  }
  return std::nullopt;
}

std::optional<std::string> dirs_obstacle(const std::string& path) {
  if (!no_nul(path)) return cause(EINVAL);
  std::size_t at = 0;
  while (true) {
    std::size_t slash = path.find('/', at);
    std::string prefix = path.substr(0, slash);
    struct stat info {};
    if (!prefix.empty()) {
      // Nothing found at this prefix means the rest is still to be made, so there is no obstacle.
      // stat follows links, as make_dirs does.
      if (::stat(prefix.c_str(), &info) != 0) return std::nullopt;
      if (!S_ISDIR(info.st_mode)) return slash == std::string::npos ? cause(EEXIST) : cause(ENOTDIR);
    }
    if (slash == std::string::npos) return std::nullopt;
    at = slash + 1;
  }
}

std::optional<std::string> kept_file_obstacle(const std::string& path) {
  struct stat info {};
  if (!no_nul(path) || ::lstat(path.c_str(), &info) != 0) return std::nullopt;
  if (S_ISDIR(info.st_mode)) return cause(EISDIR);
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return path + " is not a regular file";
  return std::nullopt;
}

// "a/b" gives "a", "/a" gives "/", and "a" gives none. A trailing slash counts as a separator, so
// "a/b/" gives "a/b".
std::optional<std::string> parent_of(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return std::nullopt;
  if (slash == 0) return std::string("/");
  return path.substr(0, slash);
}

// An empty folder gives the bare name, so a relative path does not turn into one below "/".
std::string join(const std::string& folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

}  // namespace zelk::common::disk
