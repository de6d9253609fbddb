#include "lib/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

struct Utf8Case {
  const char* why;
  std::string bytes;
  char32_t value;      // of the first code point, when it is well-formed
  std::size_t length;  // 0: not UTF-8
};
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.why; }

class DecodeUtf8 : public ::testing::TestWithParam<Utf8Case> {};

// The one decoder: what it reads at the start of the bytes, and the validator's verdict on the
// same bytes, agree.
TEST_P(DecodeUtf8, ReadsOneCodePointOrRefusesTheBytes) {
  const auto& c = GetParam();
  CodePoint cp = decode_utf8(c.bytes, 0);
  EXPECT_EQ(cp.length, c.length);
  if (c.length) EXPECT_EQ(cp.value, c.value);
  EXPECT_EQ(invalid_utf8_at(c.bytes), c.length ? std::nullopt : std::optional<std::size_t>(0));
  // Behind eight plain bytes, past the validator's fast path, the verdict names the place.
  EXPECT_EQ(invalid_utf8_at("abcdefgh" + c.bytes), c.length ? std::nullopt : std::optional<std::size_t>(8));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeUtf8,
    ::testing::Values(Utf8Case{"ascii", "A", U'A', 1}, Utf8Case{"two_bytes", "\xC3\xA9", U'é', 2},
                      Utf8Case{"three_bytes", "\xE2\x80\xA8", U'\u2028', 3},
                      Utf8Case{"four_bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
                      Utf8Case{"highest", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
                      Utf8Case{"overlong_two", "\xC0\x80", 0, 0}, Utf8Case{"overlong_three", "\xE0\x80\x80", 0, 0},
                      Utf8Case{"overlong_four", "\xF0\x80\x80\x80", 0, 0}, Utf8Case{"surrogate", "\xED\xA0\x80", 0, 0},
                      Utf8Case{"past_the_last", "\xF4\x90\x80\x80", 0, 0},
                      Utf8Case{"lead_f5", "\xF5\x80\x80\x80", 0, 0}, Utf8Case{"lone_continuation", "\x80", 0, 0},
                      Utf8Case{"cut_short", "\xE2\x80", 0, 0}, Utf8Case{"bad_continuation", "\xC3\x28", 0, 0}),
    [](const auto& info) { return std::string(info.param.why); });

// Each repair keeps what is well-formed; they differ on a sequence cut short or broken off,
// which is one replacement by maximal subparts and one for each of its bytes byte by byte.
TEST(ToValidUtf8, ReplacesWhatIsNotUtf8) {
  struct Case {
    const char* why;
    std::string in, by_subpart, by_byte;
  };
  const std::string r = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"well_formed", "a\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80",
       "a\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80"},
      {"empty", "", "", ""},
      {"lone_continuation",
       "a\x80"
       "b",
       "a" + r + "b", "a" + r + "b"},
      {"two_byte_cut_short", "\xC3", r, r},
      {"three_byte_cut_short", "\xE2\x82x", r + "x", r + r + "x"},
      {"four_byte_cut_short_at_the_end", "\xF0\x9F\x98", r, r + r + r},
      {"four_byte_broken_at_its_third", "\xF0\x9F\x41", r + "A", r + r + "A"},
      {"surrogate", "\xED\xA0\x80", r + r + r, r + r + r},
      {"below_the_surrogates", "\xED\x9F\xBF", "\xED\x9F\xBF", "\xED\x9F\xBF"},
      {"overlong_three", "\xE0\x9F\x80", r + r + r, r + r + r},
      {"overlong_four", "\xF0\x8F\x80\x80", r + r + r + r, r + r + r + r},
      {"past_the_last", "\xF4\x90\x80\x80", r + r + r + r, r + r + r + r},
      {"highest_cut_short", "\xF4\x8F\xBF", r, r + r + r},
      {"never_a_lead", "\xC0\xAF\xF5\x80\xFF", r + r + r + r + r, r + r + r + r + r},
      {"two_cut_short_in_a_row", "\xE2\x82\xE2\x82", r + r, r + r + r + r},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_valid_utf8(c.in, Utf8Repair::MaximalSubpart), c.by_subpart) << c.why;
    EXPECT_EQ(to_valid_utf8(c.in, Utf8Repair::EachByte), c.by_byte) << c.why;
  }
}

}  // namespace
}  // namespace zelk
