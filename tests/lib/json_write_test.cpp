#include "lib/json_write.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zelk {
namespace {

using nlohmann::json;

std::string library_text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// Every row is written as the library writes it, byte for byte.
TEST(WriteJson, WritesWhatTheLibraryWrites) {
  std::string every_control;
  for (int c = 0; c < 0x20; ++c) every_control += static_cast<char>(c);
  const json rows[] = {
      nullptr,
      true,
      false,
      0,
      -1,
      42u,
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::uint64_t>::max(),
      0.1,
      1.5,
      100.0,
      -0.0,
      1e300,
      5e-324,
      123456789.125,
      std::nan(""),
      std::numeric_limits<double>::infinity(),
      "",
      "plain",
      "quote \" backslash \\ slash /",
      every_control,
      "\x7f del",
      "é ü ∑ 😀",
      "\xff",
      "a\xc3",
      "\xc0\x80 overlong",
      "\xed\xa0\x80 surrogate",
      "\xf4\x90\x80\x80 past U+10FFFF",
      "ok \xe2\x82 cut",
      json::array(),
      json::object(),
      json::parse(R"({"b":[1,{"z":null,"a":"x"}],"a":{},"":[[]]})"),
      json{{"k\xff", "v\xfe"}, {"\n", 1}},
  };
  for (const auto& value : rows) {
    EXPECT_EQ(write_json(value), library_text(value)) << library_text(value);
  }
}

TEST(WriteJson, AppendsToWhatIsThere) {
  std::string out = "x=";
  append_json(out, json{{"a", 1}});
  EXPECT_EQ(out, R"(x={"a":1})");
}

TEST(WriteJson, LongTextsAndDeepValues) {
  std::string long_text(70000, 'x');
  long_text[30000] = '"';
  EXPECT_EQ(write_json(long_text), library_text(long_text));
  json deep = json::array();
  for (int i = 0; i < 511; ++i) deep = json::array({deep, i});
  EXPECT_EQ(write_json(deep), library_text(deep));
}

// Parts told in any order of names come out as write_json writes the value they make; a text
// already written is taken as it stands.
TEST(JsonEventWriter, WritesWhatWriteJsonWritesOfTheSameValue) {
  const std::string written_before = write_json(json{{"y", {1, 2}}, {"x", "é\n"}});
  JsonEventWriter writer;
  writer.begin_object();
  writer.name("type");
  writer.string("update \"quoted\" \x01");
  writer.name("gate");
  writer.begin_object();
  writer.name("b");
  writer.written(written_before);
  writer.name("a");
  writer.written("[]");
  writer.name("b");  // a later member of the same name replaces the earlier
  writer.number(std::int64_t{-3});
  writer.end_object();
  writer.name("numbers");
  writer.begin_array();
  writer.number(std::uint64_t{18446744073709551615u});
  writer.number(0.1);
  writer.number(std::numeric_limits<double>::infinity());
  writer.boolean(false);
  writer.null();
  writer.begin_array();
  writer.end_array();
  writer.end_array();
  writer.name("bad");
  writer.string("\xff");
  EXPECT_FALSE(writer.complete());
  writer.end_object();
  ASSERT_TRUE(writer.complete());
  const json value = {{"type", "update \"quoted\" \x01"},
                      {"gate", {{"a", json::array()}, {"b", -3}}},
                      {"numbers", {18446744073709551615u, 0.1, nullptr, false, nullptr, json::array()}},
                      {"bad", "\xff"}};
  EXPECT_EQ(writer.text(), write_json(value));
  std::string out = "x=";
  writer.append_to(out);
  EXPECT_EQ(out, "x=" + write_json(value));

  JsonEventWriter scalar;
  scalar.string("alone");
  EXPECT_TRUE(scalar.complete());
  EXPECT_EQ(scalar.text(), R"("alone")");
}

}  // namespace
}  // namespace zelk
