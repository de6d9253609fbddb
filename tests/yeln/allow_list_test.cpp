#include "yeln/allow_list.hpp"
#include "yeln/proxy.hpp"

#include <gtest/gtest.h>

namespace zelk::yeln {
namespace {

struct HostCase {
  const char* upstream;
  const char* host;
  bool allowed;
};
void PrintTo(const HostCase& c, std::ostream* os) { *os << c.upstream; }


class AllowListTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(AllowListTest, ExtractsHostAndTestsIt) {
  const auto& c = GetParam();
  EXPECT_EQ(upstream_host(c.upstream), c.host) << c.upstream;
  EXPECT_EQ(is_allowed_host(upstream_host(c.upstream)), c.allowed) << c.upstream;
  EXPECT_EQ(check_upstream(c.upstream).has_value(), c.allowed) << c.upstream;
}

INSTANTIATE_TEST_SUITE_P(
    Upstreams, AllowListTest,
    ::testing::Values(
        HostCase{"https://api.anthropic.com", "api.anthropic.com", true},
        HostCase{"https://claude.ai/chat", "claude.ai", true},
        HostCase{"http://api.openai.com/v1", "api.openai.com", true},
        HostCase{"https://generativelanguage.googleapis.com/v1beta",
                 "generativelanguage.googleapis.com", true},
        HostCase{"https://eu.api.openai.com/v1", "eu.api.openai.com", true},
        HostCase{"https://a.b.claude.ai", "a.b.claude.ai", true},
        HostCase{"https://api.openai.com.evil.example/v1", "api.openai.com.evil.example", false},
        HostCase{"https://evilapi.openai.com", "evilapi.openai.com", false},
        HostCase{"https://API.OPENAI.COM", "API.OPENAI.COM", false},
        HostCase{"http://localhost:3000/mcp", "localhost", true},
        HostCase{"http://127.0.0.1:8080", "127.0.0.1", true},
        HostCase{"http://notlocalhost:80", "notlocalhost", false},
        HostCase{"http://localhost.evil.example", "localhost.evil.example", false},
        HostCase{"http://sub.localhost", "sub.localhost", false},
        HostCase{"http://127.0.0.1.evil.example", "127.0.0.1.evil.example", false},
        HostCase{"http://localhost@evil.example/x", "evil.example", false},
        HostCase{"http://user:pw@localhost:3000/", "localhost", true},
        HostCase{"http://a@b@127.0.0.1/", "127.0.0.1", true},
        HostCase{"http://evil.example?@localhost", "evil.example", false},
        HostCase{"http://evil.example#@localhost", "evil.example", false},
        HostCase{"localhost:3000", "localhost", true},
        HostCase{"localhost/path", "localhost", true},
        HostCase{"http://", "", false},
        HostCase{"", "", false}));

TEST(AllowList, HoldsSixEntriesAndQuotesTheUpstreamInItsRefusal) {
  EXPECT_EQ(kAllowedHosts.size(), 6u);
  auto refused = check_upstream("http://Localhost:1/x?y");
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(),
            "Upstream 'http://Localhost:1/x?y' not in allowed targets. Yeln is scoped to "
            "MCP/desktop harnesses only.");
}

}  // namespace
}  // namespace zelk::yeln
