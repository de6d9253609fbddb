#pragma once
// The `onboard` command's configuration and its five element records, read from the
// page's JSON in either form: an object by member name, or an array by position.
#include "lib/result.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace zelk::onboarding {

using Text = std::optional<std::string>;

struct AcceptedPersona {
  std::string name, title, harness, initials, role, jd;
  bool is_cos = false;
};

struct SeedTask {
  Text id;
  std::string assigned_to, summary, state;
  Text eta, started_at;
};

struct SeedLiveMessage {
  Text id;
  std::string type, from_name, from_role, from_framework, content;
  Text at, agent_id;
};

struct SeedDecisionAction {
  std::string id, label, verb;
};

struct SeedDecision {
  Text id;
  std::string from, proposal;
  Text context, filed_at;
  std::vector<SeedDecisionAction> actions;
};

struct OnboardConfig {
  Text session_name, project_type, role;
  std::optional<std::vector<std::string>> frameworks;
  std::optional<nlohmann::json> credentials;  // an object when present
  Text owner_name, owner_title, project_name, project_description;
  std::optional<nlohmann::json> calibration;
  Text install_id;
  std::optional<std::vector<AcceptedPersona>> accepted;
  std::optional<std::vector<SeedTask>> first_tasks;
  std::optional<std::vector<SeedLiveMessage>> live_messages;
  std::optional<std::vector<SeedDecision>> first_decisions;
};

// What one configuration may hold, as compact JSON text: far above any wizard's (a team of
// dozens with long job descriptions stays under a tenth of it).
inline constexpr std::size_t kOnboardConfigLimit = std::size_t{1} << 20;
// "Onboarding configuration is larger than 1 MiB" when the value's compact text is longer.
Result<void> check_config_size(const nlohmann::json& value);

// The reader's own message ("missing field `jd`", "invalid type: null, expected a string").
Result<OnboardConfig> read_onboard_config(const nlohmann::json& value);

// The command's refusal: "invalid args `config` for command `onboard`: " + the message.
std::string invalid_config_text(const std::string& message);
inline constexpr const char* kMissingConfig =
    "invalid args `config` for command `onboard`: command onboard missing required key config";

}  // namespace zelk::onboarding
