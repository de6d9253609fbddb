#pragma once
// Whether something is on disk at a path.
#include <filesystem>

namespace zelk {

// True when `path` names a file, folder or other entry, links followed. Any error counts as
// absent, and so does a path that holds a NUL (the system call would test a shorter path).
bool path_exists(const std::filesystem::path& path);

}  // namespace zelk
