#include "commands/common/lower_and_trim.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelk::common {
namespace {

TEST(LowerText, UnicodeAndInvalidBytes) {
  EXPECT_EQ(lower_text("ÄRZTIN Ö"), "ärztin ö");
  EXPECT_EQ(lower_text("\u212A"), "k");  // the Kelvin sign lower-cases to an ASCII k
  EXPECT_EQ(lower_text("A\xFF\xC3"
                       "B"),
            "a\xFF\xC3"
            "b");  // bytes that are not UTF-8 stay as they were
}

TEST(TrimText, UnicodeWhiteSpace) {
  EXPECT_EQ(trim_text(" \t\u00A0key\u3000\r\n"), "key");
  EXPECT_EQ(trim_text("\u2003"), "");
  EXPECT_EQ(trim_text("a b"), "a b");
}

}  // namespace
}  // namespace zelk::common
