#include "lib/home.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace zelk {
namespace {

// Puts HOME back as it was when the test ends.
class HomeVariable : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* home = std::getenv("HOME")) saved_ = home;
  }
  void TearDown() override {
    if (saved_) ::setenv("HOME", saved_->c_str(), 1);
    else ::unsetenv("HOME");
  }
  static std::string database_home() { return ::getpwuid(::getuid())->pw_dir; }

 private:
  std::optional<std::string> saved_;
};

TEST_F(HomeVariable, SetHomeWinsInBothForms) {
  ::setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(resolve_home(), "/somewhere/else");
  EXPECT_EQ(resolve_home_strict(), "/somewhere/else");
}

TEST_F(HomeVariable, UnsetHomeFallsBackToUserDatabase) {
  ::unsetenv("HOME");
  EXPECT_EQ(resolve_home(), database_home());
  EXPECT_EQ(resolve_home_strict(), database_home());
}

// Only the strict form passes over an empty HOME.
TEST_F(HomeVariable, EmptyHome) {
  ::setenv("HOME", "", 1);
  EXPECT_EQ(resolve_home(), "");
  EXPECT_EQ(resolve_home_strict(), database_home());
}

}  // namespace
}  // namespace zelk
