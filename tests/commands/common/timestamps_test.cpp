#include "commands/common/timestamps.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zelk::common {
namespace {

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

}  // namespace
}  // namespace zelk::common
