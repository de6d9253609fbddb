#include "commands/common/ids.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelk::common {
namespace {

TEST(Sha256Hex, KnownDigests) {
  EXPECT_EQ(sha256_hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(sha256_hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(NewId, VersionFourPrefixAndFreshness) {
  Seams seams = system_seams();
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string id = new_id(seams, "agent");
    ASSERT_EQ(id.size(), 22u);
    EXPECT_EQ(id.substr(0, 6), "agent_");
    EXPECT_EQ(id[6 + 12], '4');
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 6), std::string::npos);
    EXPECT_TRUE(seen.insert(id).second);
    std::string uuid = uuid_simple(seams);
    EXPECT_NE(std::string("89ab").find(uuid[16]), std::string::npos);
  }
}

}  // namespace
}  // namespace zelk::common
