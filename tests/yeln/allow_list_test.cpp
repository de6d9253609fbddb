#include "yeln/allow_list.hpp"
#include "yeln/forward.hpp"
#include "yeln/proxy.hpp"

#include <gtest/gtest.h>

#include <string>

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
    ::testing::Values(HostCase{"https://api.anthropic.com", "api.anthropic.com", true},
                      HostCase{"https://claude.ai/chat", "claude.ai", true},
                      HostCase{"http://api.openai.com/v1", "api.openai.com", true},
                      HostCase{"https://generativelanguage.googleapis.com/v1beta", "generativelanguage.googleapis.com",
                               true},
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
                      HostCase{"localhost:3000", "localhost", true}, HostCase{"localhost/path", "localhost", true},
                      HostCase{"http://", "", false}, HostCase{"", "", false}));

// The host the start lets through is the host a forwarded request connects to and names in
// its Host field; an upstream whose host is not a plain DNS name passes neither.
struct ReachCase {
  std::string upstream;
  const char* reached;  // nullptr: refused at the start, and not forwarded either
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.upstream; }

class HostReachedTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(HostReachedTest, IsTheHostTheListPassed) {
  const auto& c = GetParam();
  Request req{boost::beast::http::verb::get, "/x", 11};
  auto forward = build_forward(c.upstream, req, "/x");
  if (c.reached == nullptr) {
    EXPECT_FALSE(check_upstream(c.upstream)) << c.upstream;
    EXPECT_FALSE(forward) << c.upstream << " reaches " << forward->connect_host;
    return;
  }
  ASSERT_TRUE(check_upstream(c.upstream)) << c.upstream;
  ASSERT_TRUE(forward) << forward.error();
  EXPECT_EQ(upstream_dns_host(c.upstream), c.reached);
  EXPECT_EQ(forward->connect_host, c.reached);
  std::string_view host_field = forward->request[boost::beast::http::field::host];
  EXPECT_EQ(host_field.substr(0, host_field.find(':')), c.reached);
}

INSTANTIATE_TEST_SUITE_P(Upstreams, HostReachedTest,
                         ::testing::Values(ReachCase{"http://localhost:3000/mcp", "localhost"},
                                           ReachCase{"http://127.0.0.1:8080", "127.0.0.1"},
                                           ReachCase{"http://eu-1.api.openai.com/v1", "eu-1.api.openai.com"},
                                           ReachCase{"http://user:pw@localhost:3000/", "localhost"},
                                           // An escaped NUL ends the name the resolver is given.
                                           ReachCase{"http://runsc%00.api.openai.com:8/mcp", nullptr},
                                           ReachCase{"http://vm%00.claude.ai", nullptr},
                                           ReachCase{"http://runsc%00x.generativelanguage.googleapis.com", nullptr},
                                           // Any escape, even one that decodes to an allowed name.
                                           ReachCase{"http://%6cocalhost:3000", nullptr},
                                           ReachCase{"http://evil.example%2eapi.openai.com", nullptr},
                                           ReachCase{"http://a%2fb.claude.ai", nullptr},
                                           // Characters no DNS name holds, and empty labels.
                                           ReachCase{"http://a_b.claude.ai", nullptr},
                                           ReachCase{"http://a b.claude.ai", nullptr},
                                           ReachCase{"http://.claude.ai", nullptr},
                                           ReachCase{"http://a..claude.ai", nullptr},
                                           ReachCase{std::string("http://a\0.claude.ai", 19), nullptr}));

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
