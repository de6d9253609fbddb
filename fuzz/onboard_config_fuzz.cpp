// The onboarding configuration as the page sends it: read into the record or refused with the
// reader's text; a read record's files (zelk.yaml, the session metadata) can be written.
#include "commands/common/json_print.hpp"
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "lib/json_read.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto value = zelk::read_json(text);
  if (!value) return 0;
  auto config = zelk::onboarding::read_onboard_config(*value);
  if (!config) {
    if (config.error().empty()) std::abort();
    return 0;
  }
  std::string yaml = zelk::onboarding::zelk_yaml(*config);
  std::string meta = zelk::common::pretty_json(zelk::onboarding::session_meta(*config, "2026-01-31T09:05:00Z"));
  // The metadata keeps the calibration as given: what is written reads back as it was.
  auto again = zelk::read_json(meta);
  if (!again || (*again)["calibration"] != config->calibration.value_or(nlohmann::json(nullptr))) std::abort();
  if (yaml.empty()) std::abort();
  return 0;
}
