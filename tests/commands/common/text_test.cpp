#include "commands/common/text.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/timestamps.hpp"

#include "commands/common/fixture.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <set>
#include <vector>

namespace zelk::files {
namespace {

using testing::fixed_seams;
using testing::FixedWorld;

std::int64_t days_from_civil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<std::int64_t>(era) * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

TEST(UtcTimestamp, FormatsCalendarEdges) {
  struct Row {
    std::int64_t seconds;
    const char* text;
  };
  const Row rows[] = {
      {0, "1970-01-01T00:00:00Z"},
      {59, "1970-01-01T00:00:59Z"},
      {-5, "1970-01-01T00:00:00Z"},  // before the epoch
      {days_from_civil(2000, 2, 29) * 86400, "2000-02-29T00:00:00Z"},
      {days_from_civil(2024, 2, 29) * 86400 + 3661, "2024-02-29T01:01:01Z"},
      {days_from_civil(2100, 2, 28) * 86400 + 86399, "2100-02-28T23:59:59Z"},
      {days_from_civil(2100, 2, 28) * 86400 + 86400, "2100-03-01T00:00:00Z"},  // 2100 is no leap year
      {days_from_civil(2026, 12, 31) * 86400 + 86399, "2026-12-31T23:59:59Z"},
      {days_from_civil(2026, 12, 31) * 86400 + 86400, "2027-01-01T00:00:00Z"},
      {1769850300, "2026-01-31T09:05:00Z"},
  };
  for (const auto& row : rows) EXPECT_EQ(utc_timestamp(row.seconds), row.text) << row.seconds;
}

// Byte order of the texts is time order, which the register and the project list rely on.
TEST(UtcTimestamp, SortsLikeTime) {
  std::string previous;
  for (std::int64_t s = 0; s < 5'000'000'000; s += 86'399'937) {
    std::string text = utc_timestamp(s);
    EXPECT_EQ(text.size(), 20u);
    EXPECT_LT(previous, text);
    previous = text;
  }
}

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

TEST(YamlQuote, KeepsTheThreeEscapes) {
  EXPECT_EQ(yaml_quote("say \"hi\"\n"), "\"say \\\"hi\\\"\\n\"");
  EXPECT_EQ(yaml_quote("a\\nb"), "\"a\\\\nb\"");
  EXPECT_EQ(yaml_quote("Ärztin: ok"), "\"Ärztin: ok\"");
}

// Every text, control characters and Unicode separators included, reads back unchanged
// from a one-line scalar.
TEST(YamlQuote, EveryControlCharacterRoundTrips) {
  std::string all;
  for (int c = 1; c < 0x80; ++c) all += static_cast<char>(c);
  all += std::string("\0mid", 4);
  all += "\u0085 \u2028 \u2029 \uFEFF \u00A0 é ✓ \\ \" : # - [x] {y}";
  const std::vector<std::string> texts = {all, "\r", "\t lead", "trail\t", "\x1b[31m", "", " ", "null", "'"};
  for (const auto& text : texts) {
    std::string quoted = yaml_quote(text);
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    EXPECT_EQ(quoted.find('\r'), std::string::npos);
    YAML::Node node = YAML::Load("key: " + quoted + "\n");
    EXPECT_EQ(node["key"].as<std::string>(), text) << quoted;
  }
}

TEST(Slugs, ToSlugAndRoleSlug) {
  auto world = std::make_shared<FixedWorld>();
  Seams seams = fixed_seams(world);
  EXPECT_EQ(to_slug("Claude Code"), "claude_code");
  EXPECT_EQ(to_slug("claude-code"), "claude-code");
  EXPECT_EQ(to_slug("ÄRZTIN Ö"), "ärztin_ö");

  struct Row {
    const char* title;
    const char* initials;
    const char* slug;
  };
  const Row rows[] = {
      {"Chief of Staff", "ML", "chief-of-staff-ml"},
      {"R&D Lead", "[RD]", "r-d-lead-rd"},
      {"Ärztin", "Ä", "rztin"},
      {"Dev Ops", "D O", "dev-ops-d-o"},
      {"  Lead  ", "", "lead"},
      {"\u212Aelvin", "X", "kelvin-x"},  // the Kelvin sign lower-cases to an ASCII k
  };
  for (const auto& row : rows) EXPECT_EQ(make_role_slug(seams, row.title, row.initials), row.slug) << row.title;
  EXPECT_EQ(world->next_id, 1u);  // no random draw for a non-empty slug

  EXPECT_EQ(make_role_slug(seams, "---", "!!"), "role-00000001");
  EXPECT_EQ(make_role_slug(seams, "", ""), "role-00000002");
}

TEST(BareRoleCode, TrimsBracketsOnly) {
  EXPECT_EQ(bare_role_code("[ML]"), "ML");
  EXPECT_EQ(bare_role_code("[[ML]]"), "ML");
  EXPECT_EQ(bare_role_code(" [ML]"), " [ML");
  EXPECT_EQ(bare_role_code("[]"), "");
  EXPECT_EQ(bare_role_code("M[L]"), "M[L");
}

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
      compact_json(value),
      "{\"created\":\"2026\",\"empty\":[],\"list\":[1,\"x\\u0001\\t\\\"\\\\é/\"],\"object\":{},\"path\":\"/a/b\"}");
  EXPECT_EQ(pretty_json(Json{{"ownerTitle", 1}, {"ownerName", 2}, {"Z", 3}}),
            "{\n  \"Z\": 3,\n  \"ownerName\": 2,\n  \"ownerTitle\": 1\n}");
}

TEST(TrimText, UnicodeWhiteSpace) {
  EXPECT_EQ(trim_text(" \t\u00A0key\u3000\r\n"), "key");
  EXPECT_EQ(trim_text("\u2003"), "");
  EXPECT_EQ(trim_text("a b"), "a b");
}

// The size counted without writing is the size written, for every kind of value and depth.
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
}  // namespace zelk::files
