#include "yeln/classify.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelk::yeln {
namespace {

struct Case {
  const char* why;
  std::string body;
  Classification expected;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }


class ClassifyTest : public ::testing::TestWithParam<Case> {};

TEST_P(ClassifyTest, GivesTypeAndTarget) {
  EXPECT_EQ(classify(GetParam().body), GetParam().expected) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ClassifyTest,
    ::testing::Values(
        Case{"empty", "", {"unknown", "empty"}},
        Case{"white space", " \n\t ", {"http_request", "non-mcp"}},
        Case{"plain text", "hello", {"http_request", "non-mcp"}},
        Case{"trailing garbage", R"({"method":"tools/list"} x)", {"http_request", "non-mcp"}},
        Case{"trailing space is fine", "{\"method\":\"tools/list\"}\n ", {"tool_list", "unknown"}},
        Case{"batch", R"([{"method":"tools/list"},{"method":"initialize"}])",
             {"http_request", "non-mcp"}},
        Case{"three-element array", R"(["tools/call",{"name":"a"},1])",
             {"http_request", "non-mcp"}},
        Case{"two-element array", R"(["tools/call",{"name":"search"}])",
             {"tool_call:search", "search"}},
        Case{"array with null method", R"([null,{"uri":"u"}])", {"unknown", "u"}},
        Case{"array with numeric method", R"([1,{}])", {"http_request", "non-mcp"}},
        Case{"scalar", "42", {"http_request", "non-mcp"}},
        Case{"numeric method", R"({"method":5})", {"http_request", "non-mcp"}},
        Case{"repeated method", R"({"method":"tools/list","method":"initialize"})",
             {"http_request", "non-mcp"}},
        Case{"repeated params", R"({"method":"tools/call","params":{},"params":{"name":"x"}})",
             {"http_request", "non-mcp"}},
        Case{"repeat inside params is not the outer object's",
             R"({"method":"tools/call","params":{"name":"a","x":{"method":1,"method":2}}})",
             {"tool_call:a", "a"}},
        Case{"full request",
             R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search","arguments":{"q":"x"}}})",
             {"tool_call:search", "search"}},
        Case{"tools/call without params", R"({"method":"tools/call"})",
             {"tool_call:unknown", "unknown"}},
        Case{"null method and params", R"({"method":null,"params":null})", {"unknown", "unknown"}},
        Case{"no method, empty params", R"({"params":{}})", {"unknown", "unknown"}},
        Case{"target from uri when name is no text",
             R"({"method":"resources/read","params":{"name":3,"uri":"file:///a"}})",
             {"resource_read:file:///a", "file:///a"}},
        Case{"target from path", R"({"method":"prompts/get","params":{"path":"p","x":1}})",
             {"prompt_get:p", "p"}},
        Case{"name wins over uri", R"({"method":"prompts/get","params":{"uri":"u","name":"n"}})",
             {"prompt_get:n", "n"}},
        Case{"empty name is a target", R"({"method":"tools/call","params":{"name":""}})",
             {"tool_call:", ""}},
        Case{"params not an object", R"({"method":"tools/call","params":["name"]})",
             {"tool_call:unknown", "unknown"}},
        Case{"target on a listing method", R"({"method":"tools/list","params":{"cursor":"c"}})",
             {"tool_list", "unknown"}},
        Case{"letter case differs", R"({"method":"Tools/List"})", {"Tools/List", "unknown"}},
        Case{"other method", R"({"method":"ping","params":{"name":"n"}})", {"ping", "n"}},
        Case{"empty method", R"({"method":""})", {"", "unknown"}}));

TEST(ClassifyTable, EveryMethodOfTheTable) {
  ASSERT_EQ(kMethodTable.size(), 10u);
  const std::pair<const char*, const char*> expected[] = {
      {"tools/call", "tool_call:t"},         {"tools/list", "tool_list"},
      {"initialize", "mcp_init"},            {"notifications/initialized", "mcp_initialized"},
      {"prompts/list", "prompt_list"},       {"prompts/get", "prompt_get:t"},
      {"resources/list", "resource_list"},   {"resources/read", "resource_read:t"},
      {"sampling/createMessage", "sampling_create"}, {"completion/complete", "completion"},
  };
  for (const auto& [method, type] : expected) {
    std::string body = std::string(R"({"method":")") + method + R"(","params":{"name":"t"}})";
    EXPECT_EQ(classify(body), (Classification{type, "t"})) << method;
  }
}

}  // namespace
}  // namespace zelk::yeln
