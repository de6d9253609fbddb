#include "commands/common/text.hpp"

#include "commands/common/fixture.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace zelk::common {
namespace {

using testing::fixed_seams;
using testing::FixedWorld;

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

TEST(TrimText, UnicodeWhiteSpace) {
  EXPECT_EQ(trim_text(" \t\u00A0key\u3000\r\n"), "key");
  EXPECT_EQ(trim_text("\u2003"), "");
  EXPECT_EQ(trim_text("a b"), "a b");
}

// The size counted without writing is the size written, for every kind of value and depth.

}  // namespace
}  // namespace zelk::common
