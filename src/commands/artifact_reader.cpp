#include "commands/artifact_reader.hpp"

#include "commands/credential_store.hpp"
#include "lib/file_read.hpp"
#include "lib/utf8.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

namespace zelk::commands {

namespace {

constexpr std::string_view kPrefix = "artifacts/";

std::string cause(int err) { return std::strerror(err); }

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(Fd&& o) noexcept : fd(std::exchange(o.fd, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      reset();
      fd = std::exchange(o.fd, -1);
    }
    return *this;
  }
  ~Fd() { reset(); }
  void reset() {
    if (fd >= 0) ::close(std::exchange(fd, -1));
  }
};

// The folder's components are a prefix of the file's (the folder itself included).
bool lies_within(std::string_view folder, std::string_view file) {
  if (folder == "/" || file == folder) return true;
  return file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/';
}

// Where the opened object now stands, as the kernel sees it: the check is made on the
// descriptor itself, so no link swapped in after the open can change what is read.
Result<std::string> real_path_of(int fd) {
  std::string link = "/proc/self/fd/" + std::to_string(fd);
  char buffer[PATH_MAX];
  ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
  if (n < 0) return fail(cause(errno));
  if (static_cast<std::size_t>(n) >= sizeof buffer) return fail(cause(ENAMETOOLONG));
  return std::string(buffer, static_cast<std::size_t>(n));
}

// Opens without reading (no device or FIFO is opened for I/O), links followed.
Result<Fd> open_path(int at, const std::string& path, int extra_flags) {
  int fd;
  do {
    fd = ::openat(at, path.c_str(), O_PATH | O_CLOEXEC | extra_flags);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(cause(errno));
  return Fd(fd);
}

// Reopens an opened path for reading: the same file, whatever stands at its name now.
Result<Fd> reopen_for_reading(int fd) {
  std::string link = "/proc/self/fd/" + std::to_string(fd);
  int opened;
  do {
    opened = ::open(link.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) return fail(cause(errno));
  return Fd(opened);
}

Result<std::string> read_regular(const Fd& path_fd) {
  struct stat info {};
  if (::fstat(path_fd.fd, &info) != 0) return fail(cause(errno));
  if (S_ISDIR(info.st_mode)) return fail(cause(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  // Refused before anything is read: its text would be held several times over on its way
  // to the page.
  const std::string too_large = "the file is larger than the " + size_text(kArtifactLimit) + " limit";
  if (info.st_size > 0 && static_cast<std::size_t>(info.st_size) > kArtifactLimit) return fail(too_large);
  auto file = reopen_for_reading(path_fd.fd);
  if (!file) return fail(file.error());
  auto content = read_open_file(file->fd, kArtifactLimit);
  if (!content) return fail(content.error().error != 0 ? cause(content.error().error) : too_large);
  if (!is_valid_utf8(*content)) return fail("stream did not contain valid UTF-8");
  return std::move(*content);
}

// The session's own folder (the daemon's socket, the agents' tokens, the session's keys),
// as named and, when that is a link, where it leads.
bool within_session_own_folder(const Fd& session, const std::string& session_real, const std::string& file_real) {
  if (lies_within(session_real == "/" ? "/.zelk" : session_real + "/.zelk", file_real)) return true;
  auto own = open_path(session.fd, ".zelk", 0);
  if (!own) return false;
  auto own_real = real_path_of(own->fd);
  return own_real && lies_within(*own_real, file_real);
}

// A credential file of the session or of the home, whatever name reaches it: the same file
// (device and inode) as one the credential store keeps, so a hard link is caught too.
bool is_credential_file(const Seams& seams, const std::string& session_dir, const Fd& file) {
  struct stat opened {};
  if (::fstat(file.fd, &opened) != 0) return true;
  for (const auto& kept :
       {session_credentials_path(session_dir), global_credentials_path(seams), credentials_meta_path(seams)}) {
    struct stat info {};
    if (kept.find('\0') == std::string::npos && ::stat(kept.c_str(), &info) == 0 && info.st_dev == opened.st_dev &&
        info.st_ino == opened.st_ino)
      return true;
  }
  return false;
}

}  // namespace

Result<Json> read_artifact_in(const Seams& seams, const std::string& session_dir, const RequestBody& body) {
  const Json* member = nullptr;
  if (body && body->is_object()) {
    auto it = body->find("path");
    if (it != body->end() && it->is_string()) member = &*it;
  }
  if (!member) return fail("Artifact path is required");
  std::string path = member->get<std::string>();
  path.erase(0, path.find_first_not_of('/') == std::string::npos ? path.size() : path.find_first_not_of('/'));
  if (path.size() < kPrefix.size() || !path.starts_with(kPrefix)) return fail("Artifact path is required");

  if (session_dir.find('\0') != std::string::npos)
    return fail("Artifacts directory not available: path contains a NUL byte");
  // Every step resolves an opened descriptor, links followed, and checks where it really
  // stands; what is read is what was checked.
  auto session = open_path(AT_FDCWD, session_dir.empty() ? "." : session_dir, O_DIRECTORY);
  if (!session) return fail("Artifacts directory not available: " + session.error());
  auto session_real = real_path_of(session->fd);
  if (!session_real) return fail("Artifacts directory not available: " + session_real.error());
  auto folder = open_path(session->fd, "artifacts", O_DIRECTORY);
  // A plain file of that name resolves; it is what lies below it that does not.
  if (!folder && folder.error() == cause(ENOTDIR)) return fail("Artifact not found: " + folder.error());
  if (!folder) return fail("Artifacts directory not available: " + folder.error());
  auto folder_real = real_path_of(folder->fd);
  if (!folder_real) return fail("Artifacts directory not available: " + folder_real.error());
  // The folder itself must lie within the session: a linked folder (artifacts -> /) would
  // otherwise make anything "inside" it.
  if (*folder_real == *session_real || !lies_within(*session_real, *folder_real))
    return fail("Artifact path is outside the session artifacts directory");

  if (path.find('\0') != std::string::npos) return fail("Artifact not found: path contains a NUL byte");
  // Further slashes after the folder's name are steps inside it, not an absolute path.
  std::string relative = path.substr(std::min(path.find_first_not_of('/', kPrefix.size()), path.size()));
  auto file = open_path(folder->fd, relative.empty() ? "." : relative, 0);
  if (!file) return fail("Artifact not found: " + file.error());
  auto file_real = real_path_of(file->fd);
  if (!file_real) return fail("Artifact not found: " + file_real.error());
  if (!lies_within(*folder_real, *file_real)) return fail("Artifact path is outside the session artifacts directory");
  // Secrets are never shown, whatever way the folder leads to them.
  if (within_session_own_folder(*session, *session_real, *file_real) || is_credential_file(seams, session_dir, *file))
    return fail("Artifact path is outside the session artifacts directory");

  auto content = read_regular(*file);
  if (!content) return fail("Failed to read artifact: " + content.error());

  std::string_view resolved = *file_real;
  std::string name(resolved.substr(resolved.rfind('/') + 1));
  if (!is_valid_utf8(name)) name = path;
  auto dot = name.rfind('.');
  bool markdown = dot != std::string::npos && dot != 0 && name.substr(dot + 1) == "md";
  return Json{{"content", std::move(*content)},
              {"contentType", markdown ? "markdown" : "text"},
              {"name", std::move(name)},
              {"path", std::move(path)}};
}

CommandTask read_artifact(App& app, RequestBody body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return read_artifact_in(common::system_seams(), session_dir, body);
}

}  // namespace zelk::commands
