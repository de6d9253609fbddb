#pragma once
// Test support: a fresh folder under /tmp (short, so socket paths inside it stay well under
// the socket address limit), removed with everything in it when the object goes. Files the
// tests make get the usual modes whatever umask the test runner was started with.
//
//   TempDir tmp;
//   tmp.write("session/zelk.yaml", "name: x\n");   // parent folders are made
//   std::string p = tmp.path("session");            // "<tmp>/session"
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelk::testing {

// Writes `text` to `file`, making its parent folders.
inline void write_file(const std::filesystem::path& file, std::string_view text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

class TempDir {
 public:
  TempDir() {
    ::umask(022);
    char pattern[] = "/tmp/zelk-test-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& root() const { return root_; }
  // <root>/<relative>; the empty text names the root itself.
  std::string path(std::string_view relative = {}) const {
    return relative.empty() ? root_ : root_ + "/" + std::string(relative);
  }
  // Writes `text` to <root>/<relative>, making parent folders; returns the full path.
  std::string write(std::string_view relative, std::string_view text) const {
    std::string file = path(relative);
    write_file(file, text);
    return file;
  }
  // Makes <root>/<relative> and its parents; returns the full path.
  std::string mkdir(std::string_view relative) const {
    std::filesystem::create_directories(path(relative));
    return path(relative);
  }

 private:
  std::string root_;
};

}  // namespace zelk::testing
