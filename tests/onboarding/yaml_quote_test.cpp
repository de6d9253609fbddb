/*
 * Checks yaml_quote both as exact text and by loading the quoted scalar back through yaml-cpp. The
 * first test fixes how the escapes are spelled, the second that awkward texts survive the round
 * trip.
 */
#include "commands/onboarding/yaml_quote.hpp"

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <string>
#include <vector>

namespace zelk::onboarding {
namespace {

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
  // The explicit length 4 keeps the leading NUL, at which a plain C string would already end.
  all += std::string("\0mid", 4);
  all += "\u0085 \u2028 \u2029 \uFEFF \u00A0 é ✓ \\ \" : # - [x] {y}";
  // Unquoted, null would load as a null node and blanks at the edges would be trimmed, so these
  // texts depend on the quotes.
  const std::vector<std::string> texts = {all, "\r", "\t lead", "trail\t", "\x1b[31m", "", " ", "null", "'"};
  for (const auto& text : texts) {
    std::string quoted = yaml_quote(text);
    EXPECT_EQ(quoted.find('\n'), std::string::npos);
    EXPECT_EQ(quoted.find('\r'), std::string::npos);
    YAML::Node node = YAML::Load("key: " + quoted + "\n");
    EXPECT_EQ(node["key"].as<std::string>(), text) << quoted;
  }
}

}  // namespace
}  // namespace zelk::onboarding
