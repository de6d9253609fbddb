/*
 * Checks that read_stored_file returns the content of regular files up to a size limit and refuses
 * the rest with an error that starts with the path. A table arranges one file per row in a fresh
 * folder and reads it under a guard against blocking. A second test repeats a success and two
 * refusals and compares descriptor numbers to find leaks.
 */
#include "lib/file_read.hpp"

#include "support/stuck_reader.hpp"
#include "support/temp_dir.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zelk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// ftruncate sets the size without writing data, so a 17 MiB file costs almost no disk space. The
// function returns void because the ASSERT macros need that; a failed one leaves this function but
// not its caller.
void sparse_file(const std::string& path, off_t size) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, size), 0);
  ::close(fd);
}

struct StoredCase {
  const char* why;
  // Gets the folder as well as the path, so a row can place a second file there, such as the
  // target of a link.
  std::function<void(const TempDir&, const std::string& path)> arrange;
  std::size_t limit;
  std::string expected;  // the text read, or (with ok false) part of the error after the path
  bool ok;
};

TEST(ReadStoredFile, ReadsRegularFilesOfBoundedSizeOnly) {
  const StoredCase rows[] = {
      {"a regular file", [](const TempDir&, const std::string& p) { testing::write_file(p, "A=1\n"); },
       kStoredFileLimit, "A=1\n", true},
      {"an empty file", [](const TempDir&, const std::string& p) { testing::write_file(p, ""); }, kStoredFileLimit, "",
       true},
      {"a link to a regular file",
       [](const TempDir& t, const std::string& p) { fs::create_symlink(t.write("target", "x"), p); }, kStoredFileLimit,
       "x", true},
      {"exactly at the limit", [](const TempDir&, const std::string& p) { testing::write_file(p, "0123456789"); }, 10,
       "0123456789", true},
      {"missing", [](const TempDir&, const std::string&) {}, kStoredFileLimit, ": No such file or directory", false},
      {"a FIFO", [](const TempDir&, const std::string& p) { testing::make_fifo(p); }, kStoredFileLimit,
       " is not a regular file", false},
      {"a link to an endless device", [](const TempDir&, const std::string& p) { fs::create_symlink("/dev/zero", p); },
       kStoredFileLimit, " is not a regular file", false},
      {"a folder", [](const TempDir&, const std::string& p) { fs::create_directories(p); }, kStoredFileLimit,
       " is not a regular file", false},
      {"one byte past the limit", [](const TempDir&, const std::string& p) { testing::write_file(p, "0123456789A"); },
       10, " is larger than 10 bytes", false},
      {"far past the limit", [](const TempDir&, const std::string& p) { sparse_file(p, off_t{17} << 20); },
       kStoredFileLimit, " is larger than 16 MiB", false},
      // A file whose size is told as none: the limit holds on what is read.
      {"a file that tells no size",
       [](const TempDir&, const std::string& p) { fs::create_symlink("/proc/self/status", p); }, 10,
       " is larger than 10 bytes", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    TempDir tmp;
    const std::string path = tmp.path("stored");
    row.arrange(tmp, path);
    Result<std::string> got;
    // Opening a FIFO for reading normally blocks until a writer comes, so the read runs through a
    // helper that is told the path and reports whether the call came back.
    ASSERT_TRUE(testing::returns_without_a_writer({path}, [&] { got = read_stored_file(path, row.limit); }));
    if (row.ok) {
      ASSERT_TRUE(got.has_value()) << got.error();
      EXPECT_EQ(*got, row.expected);
    } else {
      ASSERT_FALSE(got.has_value());
      // The whole text is compared: for the limit of 10 it is the path followed by " is larger
      // than 10 bytes".
      EXPECT_EQ(got.error(), path + row.expected);
    }
  }
}

TEST(ReadStoredFile, LeavesNoDescriptorOpen) {
  TempDir tmp;
  const std::string path = tmp.write("stored", "x");
  const std::string fifo = tmp.path("fifo");
  testing::make_fifo(fifo);
  // dup returns the lowest free descriptor number. If that is 7 now and a call below leaked one
  // descriptor, the leak would hold 7 and the later dup would give 8.
  int before = ::dup(0);
  ::close(before);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(read_stored_file(path));
    ASSERT_FALSE(read_stored_file(fifo));
    // The file holds one byte, so a limit of 0 takes the exit for files that are too large; the
    // two lines above take the success and the not-regular exits.
    ASSERT_FALSE(read_stored_file(path, 0));
  }
  int after = ::dup(0);
  ::close(after);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace zelk
