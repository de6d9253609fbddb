#include "commands/common/timestamps.hpp"

#include <cstdio>

namespace zelk::common {
namespace {

bool is_leap(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

}  // namespace

std::string utc_timestamp(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  std::int64_t day_seconds = seconds % 86400;
  std::int64_t days = seconds / 86400;
  std::int64_t year = 1970;
  while (days >= (is_leap(year) ? 366 : 365)) {
    days -= is_leap(year) ? 366 : 365;
    ++year;
  }
  const int lengths[] = {31, is_leap(year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int month = 0;
  while (month < 11 && days >= lengths[month]) days -= lengths[month++];
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02lldT%02lld:%02lld:%02lldZ", static_cast<long long>(year), month + 1,
                static_cast<long long>(days + 1), static_cast<long long>(day_seconds / 3600),
                static_cast<long long>(day_seconds % 3600 / 60), static_cast<long long>(day_seconds % 60));
  return text;
}

std::string now_text(const Seams& seams) { return utc_timestamp(seams.clock()); }

}  // namespace zelk::common
