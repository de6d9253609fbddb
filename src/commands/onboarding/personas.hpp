#pragma once
// Each accepted persona's agent identity and files: first pass before the tasks (agent
// folder, token, registry entry, role folder), second pass after them (operating notes,
// wake packet, heartbeat, roster entry).
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/tree.hpp"

#include <string>
#include <utility>
#include <vector>

namespace zelk::onboarding {

using common::Json;

using Capabilities = std::vector<std::pair<std::string, double>>;

// Appends the pair, or raises a listed score when the new one is higher.
void raise_capability(Capabilities& list, std::string_view name, double score);
// `general` 0.55, then the keyword rules over the lower-cased `<role> <title> <jd>`.
Capabilities persona_capabilities(const AcceptedPersona& persona);

struct PersonaIdentity {
  std::string agent_id;
  std::string role_slug;
  std::string framework;
  std::string registered;
};

std::string registry_yaml(const AcceptedPersona& persona, const PersonaIdentity& who, const Capabilities& capabilities);
std::string role_metadata_yaml(const AcceptedPersona& persona, const PersonaIdentity& who);
Json jd_versions(const AcceptedPersona& persona, const PersonaIdentity& who);

// What the second pass knows of a persona's work.
struct PersonaWork {
  std::string status;  // starting or available
  Text current_task;   // the given id of its first task
  std::vector<std::string> assignment_lines;
};

PersonaWork persona_work(const AcceptedPersona& persona, const std::vector<SeedTask>& tasks);

std::string working_doctrine(const AcceptedPersona& persona);
std::string state_of_work(const AcceptedPersona& persona, const PersonaWork& work, const std::string& at);
std::string decision_log(const AcceptedPersona& persona, const std::string& at);
std::string open_questions(const AcceptedPersona& persona);
Json wake_packet(const AcceptedPersona& persona, const std::string& agent_id, const PersonaWork& work,
                 const std::string& packet_id, const std::string& at);
Json heartbeat(const std::string& agent_id, const PersonaWork& work, const std::string& at);
Json roster_entry(const AcceptedPersona& persona, const RoleEntry& role, const PersonaWork& work,
                  const std::string& at);

RoleIndex seed_personas_first_pass(const Tree& tree, const std::vector<AcceptedPersona>& personas);
std::vector<Json> seed_personas_second_pass(const Tree& tree, const std::vector<AcceptedPersona>& personas,
                                            const std::vector<SeedTask>& tasks, const RoleIndex& index,
                                            const std::string& at);

}  // namespace zelk::onboarding
