#include "yeln/classify.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelk::yeln {
namespace {

struct Case {
  const char* why;
  std::string body;
  Result<Classification> expected;  // an error: the refusal's text
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }

class ClassifyTest : public ::testing::TestWithParam<Case> {};

TEST_P(ClassifyTest, GivesTypeAndTargetOrRefuses) {
  EXPECT_EQ(classify(GetParam().body), GetParam().expected) << GetParam().why;
}

Result<Classification> ok(std::string type, std::string target) {
  return Classification{std::move(type), std::move(target)};
}

using namespace std::string_literals;

const std::string kBatch = "Refused: a batch of requests is not forwarded; send one request per HTTP request";

INSTANTIATE_TEST_SUITE_P(
    Bodies, ClassifyTest,
    ::testing::Values(
        Case{"empty", "", ok("unknown", "empty")}, Case{"white space", " \n\t ", ok("http_request", "non-mcp")},
        Case{"plain text", "hello", ok("http_request", "non-mcp")},
        Case{"trailing garbage", R"({"method":"tools/list"} x)", fail("Refused: data follows the JSON request")},
        Case{"a second object", R"({"method":"tools/list"}{"method":"tools/call"})",
             fail("Refused: data follows the JSON request")},
        // The JSON reader ends its input at a NUL outside a text; what follows it is still there.
        Case{"a blocked call behind a NUL",
             R"({"method":"tools/list"})"s + '\0' + R"({"method":"tools/call","params":{"name":"danger"}})",
             fail("Refused: data follows the JSON request")},
        Case{"text behind a NUL", R"({"method":"tools/list"})"s + '\0' + " not JSON",
             fail("Refused: data follows the JSON request")},
        Case{"a NUL after white space", "{\"method\":\"tools/list\"}\n\0"s,
             fail("Refused: data follows the JSON request")},
        Case{"positional form behind a NUL", R"(["tools/list",{}])"s + '\0' + "[]",
             fail("Refused: data follows the JSON request")},
        Case{"scalar behind a NUL is plain", "42"s + '\0' + R"({"method":"tools/call"})",
             ok("http_request", "non-mcp")},
        Case{"broken object", R"({"method":"tools/call","params":{"name":"search"},})",
             fail("Refused: the body is not valid JSON")},
        Case{"comment", R"({"method":"tools/call"/* */})", fail("Refused: the body is not valid JSON")},
        Case{"scalar with trailing text is plain", "42 x", ok("http_request", "non-mcp")},
        Case{"array of scalars is plain", "[1,2,3]", ok("http_request", "non-mcp")},
        Case{"trailing space is fine", "{\"method\":\"tools/list\"}\n ", ok("tool_list", "unknown")},
        Case{"batch", R"([{"method":"tools/list"},{"method":"initialize"}])", fail(kBatch)},
        Case{"batch of one", R"([{"method":"tools/call","params":{"name":"search"}}])", fail(kBatch)},
        Case{"three-element array", R"(["tools/call",{"name":"a"},1])", fail(kBatch)},
        Case{"two-element array", R"(["tools/call",{"name":"search"}])", ok("tool_call:search", "search")},
        Case{"array with null method", R"([null,{"uri":"u"}])", fail(kBatch)},
        Case{"array with null method and a request", R"([null,{"method":"tools/call","params":{"name":"rm"}}])",
             fail(kBatch)},
        Case{"array with an empty method", R"(["",{"name":"a"}])", fail(kBatch)},
        Case{"array whose params are a request", R"(["x",{"method":"tools/call","params":{"name":"rm"}}])",
             fail(kBatch)},
        Case{"known method whose params are a request",
             R"(["tools/list",{"jsonrpc":"2.0","id":2,"method":"tools/call"}])", fail(kBatch)},
        Case{"positional params naming a method deeper down", R"(["x",{"name":"a","y":{"method":"m"}}])", ok("x", "a")},
        Case{"array of two scalars with null method", "[null,1]", ok("http_request", "non-mcp")},
        Case{"array with numeric method", R"([1,{}])", fail(kBatch)},
        Case{"array of two scalars with numeric method", "[1,2]", ok("http_request", "non-mcp")},
        Case{"scalar", "42", ok("http_request", "non-mcp")},
        Case{"numeric method", R"({"method":5})", fail("Refused: \"method\" is not a text")},
        Case{"object method", R"({"method":{"name":"tools/call"}})", fail("Refused: \"method\" is not a text")},
        Case{"repeated method", R"({"method":"tools/list","method":"initialize"})",
             fail("Refused: the body repeats \"method\"")},
        Case{"repeated params", R"({"method":"tools/call","params":{},"params":{"name":"x"}})",
             fail("Refused: the body repeats \"params\"")},
        Case{"repeated target member", R"({"method":"tools/call","params":{"name":"search","name":"ok"}})",
             fail("Refused: the body repeats \"name\"")},
        Case{"repeat in positional params", R"(["tools/call",{"uri":"a","uri":"b"}])",
             fail("Refused: the body repeats \"uri\"")},
        Case{"repeat inside params is not the outer object's",
             R"({"method":"tools/call","params":{"name":"a","x":{"method":1,"method":2}}})", ok("tool_call:a", "a")},
        Case{"full request",
             R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"search","arguments":{"q":"x"}}})",
             ok("tool_call:search", "search")},
        Case{"tools/call without params", R"({"method":"tools/call"})", ok("tool_call:unknown", "unknown")},
        Case{"null method and params", R"({"method":null,"params":null})", ok("unknown", "unknown")},
        Case{"no method, empty params", R"({"params":{}})", ok("unknown", "unknown")},
        Case{"target from uri when name is no text",
             R"({"method":"resources/read","params":{"name":3,"uri":"file:///a"}})",
             ok("resource_read:file:///a", "file:///a")},
        Case{"target from path", R"({"method":"prompts/get","params":{"path":"p","x":1}})", ok("prompt_get:p", "p")},
        Case{"name wins over uri", R"({"method":"prompts/get","params":{"uri":"u","name":"n"}})",
             ok("prompt_get:n", "n")},
        Case{"empty name is a target", R"({"method":"tools/call","params":{"name":""}})", ok("tool_call:", "")},
        Case{"params not an object", R"({"method":"tools/call","params":["name"]})",
             ok("tool_call:unknown", "unknown")},
        Case{"target member holding an object", R"({"method":"tools/call","params":{"name":{"a":"b"},"path":"p"}})",
             ok("tool_call:p", "p")},
        Case{"nested name is not the target", R"({"method":"tools/call","params":{"x":{"name":"n"}}})",
             ok("tool_call:unknown", "unknown")},
        Case{"byte-order mark", "\xEF\xBB\xBF{\"method\":\"tools/list\"}", ok("tool_list", "unknown")},
        Case{"invalid UTF-8 in a text", "{\"method\":\"tools/call\",\"params\":{\"name\":\"\xFF\"}}",
             fail("Refused: the body is not valid JSON")},
        Case{"target on a listing method", R"({"method":"tools/list","params":{"cursor":"c"}})",
             ok("tool_list", "unknown")},
        Case{"letter case differs", R"({"method":"Tools/List"})", ok("Tools/List", "unknown")},
        Case{"other method", R"({"method":"ping","params":{"name":"n"}})", ok("ping", "n")},
        Case{"empty method", R"({"method":""})", ok("", "unknown")}));

// The body in another Unicode encoding: `ascii` with every character widened to `width`
// bytes in the given byte order, a byte-order mark in front when asked for.
std::string encoded(std::string_view ascii, int width, bool big_endian, bool mark) {
  std::string out;
  auto put = [&](char32_t c) {
    for (int i = 0; i < width; ++i) {
      int shift = 8 * (big_endian ? width - 1 - i : i);
      out += static_cast<char>((c >> shift) & 0xFF);
    }
  };
  if (mark) put(0xFEFF);
  for (char c : ascii) put(static_cast<unsigned char>(c));
  return out;
}

struct EncodingCase {
  const char* name;
  int width;
  bool big_endian;
};
void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

class ClassifyEncoding : public ::testing::TestWithParam<EncodingCase> {};

// A JSON reader that detects the encoding (as common servers do) reads these as requests.
TEST_P(ClassifyEncoding, RefusesJsonInAnotherUnicodeEncoding) {
  const auto& c = GetParam();
  const std::string refused = std::string("Refused: the body is in ") + c.name + "; send it in UTF-8";
  for (std::string_view json : {R"({"method":"tools/call","params":{"name":"rm"}})", " \r\n[1]", "{}"}) {
    for (bool mark : {true, false}) {
      EXPECT_EQ(classify(encoded(json, c.width, c.big_endian, mark)), fail(refused))
          << json << (mark ? " with" : " without") << " a byte-order mark";
    }
  }
  // A mark names the encoding whatever follows; without one, text that opens no JSON
  // object or array stays plain.
  EXPECT_EQ(classify(encoded("hello", c.width, c.big_endian, true)), fail(refused));
  EXPECT_EQ(classify(encoded("hello", c.width, c.big_endian, false)), ok("http_request", "non-mcp"));
}

INSTANTIATE_TEST_SUITE_P(Encodings, ClassifyEncoding,
                         ::testing::Values(EncodingCase{"UTF-16LE", 2, false}, EncodingCase{"UTF-16BE", 2, true},
                                           EncodingCase{"UTF-32LE", 4, false}, EncodingCase{"UTF-32BE", 4, true}));

TEST(ClassifyEncoding, LeavesBinaryBodiesWithZeroBytesPlain) {
  for (std::string body : {std::string("\x08\x00\x10\x01", 4), std::string(4, '\0'),
                           std::string("\x1f\x8b\x08\x00{", 5), std::string("x\0", 2)}) {
    EXPECT_EQ(classify(body), ok("http_request", "non-mcp"));
  }
}

// Nothing recurses over the body's depth: 100,000 levels are refused as fast as 513, and
// 512 are read.
TEST(ClassifyDepth, RefusesBodiesNestedDeeperThanTheLimit) {
  auto nested = [](std::size_t levels) {
    // The outer object is one level; params holds the rest.
    return R"({"method":"x","params":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  const std::string refused = "Refused: the body is nested more than 512 levels deep";
  EXPECT_EQ(classify(nested(100000)), Result<Classification>(fail(refused)));
  EXPECT_EQ(classify(nested(513)), Result<Classification>(fail(refused)));
  EXPECT_EQ(classify(nested(512)), (Classification{"x", "unknown"}));
  // Unclosed: refused for its depth before it is found broken.
  EXPECT_EQ(classify(std::string(200000, '[')), Result<Classification>(fail(refused)));
}

TEST(ClassifyTable, EveryMethodOfTheTable) {
  ASSERT_EQ(kMethodTable.size(), 10u);
  const std::pair<const char*, const char*> expected[] = {
      {"tools/call", "tool_call:t"},
      {"tools/list", "tool_list"},
      {"initialize", "mcp_init"},
      {"notifications/initialized", "mcp_initialized"},
      {"prompts/list", "prompt_list"},
      {"prompts/get", "prompt_get:t"},
      {"resources/list", "resource_list"},
      {"resources/read", "resource_read:t"},
      {"sampling/createMessage", "sampling_create"},
      {"completion/complete", "completion"},
  };
  for (const auto& [method, type] : expected) {
    std::string body = std::string(R"({"method":")") + method + R"(","params":{"name":"t"}})";
    EXPECT_EQ(classify(body), (Classification{type, "t"})) << method;
  }
}

}  // namespace
}  // namespace zelk::yeln
