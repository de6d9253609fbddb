#pragma once
// The UTC time stamps every seeded file and register entry carries.
#include "commands/common/seams.hpp"

#include <cstdint>
#include <string>

namespace zelk::common {

// `YYYY-MM-DDTHH:MM:SSZ` for whole seconds since the epoch; before the epoch counts as 0.
std::string utc_timestamp(std::int64_t seconds);
// The clock's current time in that form.
std::string now_text(const Seams& seams);

}  // namespace zelk::common
