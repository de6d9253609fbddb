#include "commands/common/json_print.hpp"

#include "lib/json_write.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelk::common {
namespace {

TEST(PrettyJson, ExactFormat) {
  Json value;
  value["path"] = "/a/b";
  value["created"] = "2026";
  value["empty"] = Json::array();
  value["object"] = Json::object();
  value["list"] = {1, "x\u0001\t\"\\é/"};
  EXPECT_EQ(pretty_json(value),
            "{\n"
            "  \"created\": \"2026\",\n"
            "  \"empty\": [],\n"
            "  \"list\": [\n"
            "    1,\n"
            "    \"x\\u0001\\t\\\"\\\\é/\"\n"
            "  ],\n"
            "  \"object\": {},\n"
            "  \"path\": \"/a/b\"\n"
            "}");
  EXPECT_EQ(
      write_json(value),
      "{\"created\":\"2026\",\"empty\":[],\"list\":[1,\"x\\u0001\\t\\\"\\\\é/\"],\"object\":{},\"path\":\"/a/b\"}");
  EXPECT_EQ(pretty_json(Json{{"ownerTitle", 1}, {"ownerName", 2}, {"Z", 3}}),
            "{\n  \"Z\": 3,\n  \"ownerName\": 2,\n  \"ownerTitle\": 1\n}");
}

TEST(PrettyJsonSize, CountsWhatPrettyJsonWrites) {
  const std::string deep = std::string(300, '[') + "{\"k\":[1,{}]}" + std::string(300, ']');
  for (const std::string& text :
       std::vector<std::string>{"null", "[]", "{}", "\"t\\u00e9\\n\\u0001\"", "-1.5e-7", "[1,[2,[3]],{}]",
                                R"({"b":{"a\"q":[true,false,null]},"a":[[],{}],"c":18446744073709551615})", deep}) {
    SCOPED_TRACE(text);
    Json value = Json::parse(text);
    EXPECT_EQ(pretty_json_size(value), pretty_json(value).size());
  }
}

}  // namespace
}  // namespace zelk::common
