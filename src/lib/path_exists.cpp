#include "lib/path_exists.hpp"

#include <sys/stat.h>

namespace zelk {

bool path_exists(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.find('\0') != std::string::npos) return false;
  struct stat info {};
  return ::stat(text.c_str(), &info) == 0;
}

}  // namespace zelk
