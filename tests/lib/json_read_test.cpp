#include "lib/json_read.hpp"

#include "lib/json_write.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk {
namespace {

using nlohmann::json;
using ::testing::StartsWith;

std::string nested(std::size_t depth, const std::string& inner = "") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

std::string objects(std::size_t depth) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += "{\"a\":";
  return text + "1" + std::string(depth, '}');
}

struct ReadCase {
  const char* why;
  std::string text;
  std::string expected;  // the value written compactly, or the start of the error text
  bool ok;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.why; }

class ReadJson : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadJson, ReadsOneValueOrDescribesTheFault) {
  const auto& c = GetParam();
  auto got = read_json(c.text);
  if (c.ok) {
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(got->dump(), c.expected);
  } else {
    ASSERT_FALSE(got.has_value()) << got->dump();
    EXPECT_THAT(got.error(), StartsWith(c.expected));
  }
}

// Rewritten without building the value: the writer's text of the value read, or the same error.
TEST_P(ReadJson, RewritesAsTheValueReadIsWritten) {
  const auto& c = GetParam();
  auto got = read_json(c.text);
  auto rewritten = rewrite_json(c.text);
  if (got) {
    ASSERT_TRUE(rewritten.has_value()) << rewritten.error();
    EXPECT_EQ(*rewritten, write_json(*got));
  } else {
    ASSERT_FALSE(rewritten.has_value()) << *rewritten;
    EXPECT_EQ(rewritten.error(), got.error());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadJson,
    ::testing::Values(
        ReadCase{"object_sorted", R"({"b":1,"a":[true,null,"x"]})", R"({"a":[true,null,"x"],"b":1})", true},
        ReadCase{"white_space_around", " \r\n\t{\"a\":1} \n", R"({"a":1})", true},
        ReadCase{"repeated_member_last_wins", R"({"a":1,"a":2})", R"({"a":2})", true},
        ReadCase{"numbers", "[0,-1,1.5,0.1,1e2,18446744073709551615,-9223372036854775808]",
                 "[0,-1,1.5,0.1,100.0,18446744073709551615,-9223372036854775808]", true},
        ReadCase{"escapes", R"("\u00e9\ud83d\ude00\n\"")", "\"\u00e9\U0001F600\\n\\\"\"", true},
        ReadCase{"deepest_allowed", nested(512), nested(512), true},
        ReadCase{"one_too_deep", nested(513), "nesting deeper than 512 levels at byte 512", false},
        ReadCase{"hundred_thousand_deep", nested(100000), "nesting deeper than 512 levels at byte 512", false},
        ReadCase{"deep_objects", objects(600), "nesting deeper than 512 levels", false},
        ReadCase{"empty", "", "incomplete JSON at byte 0", false},
        ReadCase{"only_white_space", "\n", "incomplete JSON at byte 1", false},
        ReadCase{"trailing_data", R"({"a":1} x)", "extra data at byte 8", false},
        ReadCase{"second_value", "1 2", "extra data at byte 2", false},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBF{}", "syntax error at byte 0", false},
        ReadCase{"invalid_utf8_in_text", "\"\xff\"", "syntax error", false},
        // Too large for any double: the largest finite one, of its sign (JSON has no infinity).
        ReadCase{"overflow_is_nearest_double", "[1e400,-1e400,1.8e308,1" + std::string(400, '0') + "e-10]",
                 "[1.7976931348623157e+308,-1.7976931348623157e+308,1.7976931348623157e+308,"
                 "1.7976931348623157e+308]",
                 true},
        ReadCase{"largest_double_kept", "[1.7976931348623157e308,-1.7976931348623157e308]",
                 "[1.7976931348623157e+308,-1.7976931348623157e+308]", true},
        ReadCase{"overflow_inside_a_register", R"([{"path":"/p","created":"x","weight":1e400}])",
                 R"([{"created":"x","path":"/p","weight":1.7976931348623157e+308}])", true},
        // An exponent past the parser's own range is still refused.
        ReadCase{"exponent_past_the_parser", "1e2147483648", "number out of range", false},
        ReadCase{"underflow_is_nearest_double", "[1e-400,2e-324,-1e-400,0." + std::string(400, '0') + "1]",
                 "[0.0,0.0,-0.0,0.0]", true},
        ReadCase{"smallest_subnormal_kept", "[4e-324,3e-324]", "[5e-324,5e-324]", true},
        ReadCase{"underflow_inside_a_register", R"([{"path":"/p","created":"x","weight":1e-400}])",
                 R"([{"created":"x","path":"/p","weight":0.0}])", true},
        ReadCase{"trailing_comma", "[1,]", "syntax error at byte 3", false},
        // Members in byte order of their unescaped names at every depth, the last of a repeat kept.
        ReadCase{
            "nested_out_of_order",
            R"([{"z":{"y":[{"b":2,"a":1}],"x":null},"a":{"d":"\"","c":"\u00e9"}},{"b":1,"b":{"q":1,"p":2},"a":0}])",
            R"([{"a":{"c":"é","d":"\""},"z":{"x":null,"y":[{"a":1,"b":2}]}},{"a":0,"b":{"p":2,"q":1}}])", true},
        ReadCase{"names_by_their_bytes", R"({"\u00e9":1,"\"":2,"#":3,"B":4,"a":5,"":6,"\u0001":7,"a":8})",
                 R"({"":6,"\u0001":7,"\"":2,"#":3,"B":4,"a":8,"é":1})", true},
        ReadCase{"repeat_of_a_container", R"({"k":{"x":1},"k":[2],"j":{},"k":{"y":3}})", R"({"j":{},"k":{"y":3}})",
                 true},
        ReadCase{"long_texts_split_by_the_parser",
                 "[\"" + std::string(20000, 'x') + "\\n" + std::string(20000, 'y') + "\",{\"" + std::string(9000, 'k') +
                     "\":1,\"a\":2}]",
                 "[\"" + std::string(20000, 'x') + "\\n" + std::string(20000, 'y') + "\",{\"a\":2,\"" +
                     std::string(9000, 'k') + "\":1}]",
                 true}),
    [](const auto& info) { return std::string(info.param.why); });

TEST(ReadJson, NonNegativeIntegersAreUnsignedAsElsewhere) {
  auto got = read_json("[5,-5]");
  ASSERT_TRUE(got);
  EXPECT_TRUE((*got)[0].is_number_unsigned());
  EXPECT_TRUE((*got)[1].is_number_integer());
  EXPECT_FALSE((*got)[1].is_number_unsigned());
}

TEST(ReadJson, ALimitOfTheCallersOwn) {
  EXPECT_TRUE(read_json(nested(3), {.max_depth = 3, .on_repeated = {}}));
  EXPECT_EQ(read_json(nested(4), {.max_depth = 3, .on_repeated = {}}).error(),
            "nesting deeper than 3 levels at byte 3");
  EXPECT_TRUE(is_too_deep(read_json(nested(4), {.max_depth = 3, .on_repeated = {}}).error()));
  EXPECT_FALSE(is_too_deep(read_json("[").error()));
}

TEST(ReadJson, TellsOfEveryRepeatedMemberWithWhereItStands) {
  std::vector<std::string> seen;
  JsonReadOptions options;
  options.on_repeated = [&](const RepeatedMember& m) {
    seen.push_back(std::to_string(m.depth) + ":" + std::string(m.outer) + ":" + std::string(m.name));
  };
  auto got = read_json(R"({"id":1,"id":2,"error":{"code":"a","code":"b"},"list":[{"x":1,"x":2}]})", options);
  ASSERT_TRUE(got);
  EXPECT_EQ(seen, (std::vector<std::string>{"1::id", "2:error:code", "3::x"}));
  EXPECT_EQ(got->dump(), R"({"error":{"code":"b"},"id":2,"list":[{"x":2}]})");
}

// The named member of the outermost object is written, not built; only there, and of a
// repeat the last one.
TEST(ReadJson, WritesTheNamedMemberInsteadOfBuildingIt) {
  std::string text = "untouched";
  const WrittenMember result{"result", &text};
  auto got = read_json_writing(R"({"id":"r","result":{"b":[1,{"result":2}],"a":1.50},"z":{"result":3}})", {}, result);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->dump(), R"({"id":"r","result":null,"z":{"result":3}})");
  EXPECT_EQ(text, R"({"a":1.5,"b":[1,{"result":2}]})");
  ASSERT_TRUE(read_json_writing(R"({"result":"first","result":7})", {}, result));
  EXPECT_EQ(text, "7");
  text = "untouched";
  ASSERT_TRUE(read_json_writing(R"([{"result":1}])", {}, result));
  ASSERT_TRUE(read_json_writing(R"({"other":{"result":1}})", {}, result));
  EXPECT_EQ(text, "untouched");
  EXPECT_EQ(read_json_writing(R"({"result":[[[1]]]})", {.max_depth = 3, .on_repeated = {}}, result).error(),
            "nesting deeper than 3 levels at byte 12");
}

TEST(ObjectMembersRaw, SplitsAnObjectWithoutReadingItsValues) {
  auto members = object_members_raw(R"( { "a" : [[["}"]]], "b\u0041":"x" , "c": -1.5e3 ,"d":{}} )");
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 4u);
  EXPECT_EQ((*members)[0], (std::pair<std::string, std::string_view>{"a", R"([[["}"]]])"}));
  EXPECT_EQ((*members)[1], (std::pair<std::string, std::string_view>{"bA", "\"x\""}));
  EXPECT_EQ((*members)[2], (std::pair<std::string, std::string_view>{"c", "-1.5e3"}));
  EXPECT_EQ((*members)[3], (std::pair<std::string, std::string_view>{"d", "{}"}));
  // Depth costs nothing here: the value is split off, not read.
  auto deep = object_members_raw("{\"config\":" + nested(100000) + "}");
  ASSERT_TRUE(deep);
  EXPECT_EQ((*deep)[0].second.size(), 200000u);
  EXPECT_TRUE(object_members_raw("{}").has_value());
  for (const char* bad : {"", "[]", "{", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{\"a\":1} x", "{\"a\":\"x}", "{a:1}"})
    EXPECT_FALSE(object_members_raw(bad)) << bad;
}

}  // namespace
}  // namespace zelk
