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

}  // namespace
}  // namespace zelk
