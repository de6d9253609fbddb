#include "commands/artifact_reader.hpp"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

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

Result<std::string> canonical(const std::string& path) {
  char buffer[PATH_MAX];
  if (!::realpath(path.c_str(), buffer)) return fail(cause(errno));
  return std::string(buffer);
}

// The folder's components are a prefix of the file's (the folder itself included).
bool lies_within(std::string_view folder, std::string_view file) {
  if (folder == "/" || file == folder) return true;
  return file.size() > folder.size() && file.starts_with(folder) && file[folder.size()] == '/';
}

bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      len = 2, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      len = 3, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      len = 4, cp = c & 0x07;
    } else {
      return false;
    }
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += len;
  }
  return true;
}

enum class OpenFault { outside, missing, other };
struct OpenError {
  OpenFault fault;
  int err;
};

OpenError classify(int err) {
  if (err == EXDEV || err == ELOOP) return {OpenFault::outside, err};
  if (err == ENOENT || err == ENOTDIR) return {OpenFault::missing, err};
  return {OpenFault::other, err};
}

constexpr int kFileFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

// Opens `relative` below the folder without letting a link or `..` leave it.
std::expected<Fd, OpenError> open_beneath(int folder, const std::string& relative) {
  open_how how{};
  how.flags = kFileFlags;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  long fd = ::syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
  if (fd >= 0) return Fd(static_cast<int>(fd));
  return std::unexpected(classify(errno));
}

// Where openat2 is missing: one component at a time, never following a link, `..` only
// back to a folder already opened on the way down.
std::expected<Fd, OpenError> open_by_components(int folder, const std::string& relative) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    std::string part = relative.substr(start, end - start);
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  std::vector<Fd> stack;
  auto current = [&] { return stack.empty() ? folder : stack.back().fd; };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (parts[i] == "..") {
      if (stack.empty()) return std::unexpected(OpenError{OpenFault::outside, EXDEV});
      stack.pop_back();
      if (last) break;
      continue;
    }
    int flags = last ? kFileFlags | O_NOFOLLOW : O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(current(), parts[i].c_str(), flags);
    // The path was found to exist, so a refusal here is a link we do not follow.
    if (fd < 0 && (errno == ELOOP || errno == ENOTDIR)) return std::unexpected(OpenError{OpenFault::outside, errno});
    if (fd < 0) return std::unexpected(classify(errno));
    stack.emplace_back(fd);
    if (last) return std::move(stack.back());
  }
  // The path names the folder itself (or one of its folders through `..`).
  int fd = ::openat(current(), ".", kFileFlags | O_DIRECTORY);
  if (fd < 0) return std::unexpected(classify(errno));
  return Fd(fd);
}

Result<std::string> read_regular(int fd) {
  struct stat info{};
  if (::fstat(fd, &info) != 0) return fail(cause(errno));
  if (S_ISDIR(info.st_mode)) return fail(cause(EISDIR));
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(cause(errno));
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  if (!valid_utf8(content)) return fail("stream did not contain valid UTF-8");
  return content;
}

}  // namespace

Result<Json> read_artifact_in(const std::string& session_dir, const RequestBody& body, bool beneath_fallback) {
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
  const std::string folder_path = session_dir + "/artifacts";
  auto folder_real = canonical(folder_path);
  if (!folder_real) return fail("Artifacts directory not available: " + folder_real.error());

  if (path.find('\0') != std::string::npos) return fail("Artifact not found: path contains a NUL byte");
  auto file_real = canonical(session_dir + "/" + path);
  if (!file_real) return fail("Artifact not found: " + file_real.error());
  if (!lies_within(*folder_real, *file_real)) return fail("Artifact path is outside the session artifacts directory");

  // The checks above name the fault; the open below is what keeps the read inside the
  // folder even if a link is swapped in between.
  Fd folder(::open(folder_real->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd < 0) return fail("Artifacts directory not available: " + cause(errno));
  std::string relative = path.substr(kPrefix.size());
  if (relative.empty()) relative = ".";
  auto opened = beneath_fallback ? open_by_components(folder.fd, relative) : open_beneath(folder.fd, relative);
  if (!opened && !beneath_fallback && opened.error().err == ENOSYS) opened = open_by_components(folder.fd, relative);
  if (!opened) {
    switch (opened.error().fault) {
      case OpenFault::outside: return fail("Artifact path is outside the session artifacts directory");
      case OpenFault::missing: return fail("Artifact not found: " + cause(opened.error().err));
      case OpenFault::other: return fail("Failed to read artifact: " + cause(opened.error().err));
    }
  }
  auto content = read_regular(opened->fd);
  if (!content) return fail("Failed to read artifact: " + content.error());

  std::string_view resolved = *file_real;
  std::string name(resolved.substr(resolved.rfind('/') + 1));
  if (!valid_utf8(name)) name = path;
  auto dot = name.rfind('.');
  bool markdown = dot != std::string::npos && dot != 0 && name.substr(dot + 1) == "md";
  return Json{{"content", std::move(*content)},
              {"contentType", markdown ? "markdown" : "text"},
              {"name", std::move(name)},
              {"path", std::move(path)}};
}

CommandTask read_artifact(App& app, RequestBody body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return read_artifact_in(session_dir, body);
}

}  // namespace zelk::commands
