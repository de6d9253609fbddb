#pragma once
// Test support: a fresh folder under /tmp (short, so socket paths inside it stay well under
// the socket address limit), removed with everything in it when the fixture goes.
//
//   TempDir tmp;
//   tmp.write("session/zelk.yaml", "name: x\n");   // parent folders are made
//   std::string p = tmp.path("session");            // "<tmp>/session"
#include <filesystem>
#include <string>
#include <string_view>

namespace zelk::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& root() const { return root_; }
  // <root>/<relative>; the empty text names the root itself.
  std::string path(std::string_view relative = {}) const;
  // Writes `text` to <root>/<relative>, making parent folders; returns the full path.
  std::string write(std::string_view relative, std::string_view text) const;
  // Makes <root>/<relative> and its parents; returns the full path.
  std::string mkdir(std::string_view relative) const;

 private:
  std::string root_;
};

}  // namespace zelk::testing
