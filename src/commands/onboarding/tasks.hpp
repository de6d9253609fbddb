#pragma once
// The seeded task files and the team's shared operating state.
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/tree.hpp"

#include <string>
#include <vector>

namespace zelk::onboarding {

// The wizard's task state as the daemon knows it (queued, blocked, done, failed).
std::string_view written_task_state(std::string_view state);
// The first keyword group that the lower-cased summary hits, else `general`.
std::string_view task_capability(std::string_view summary);
// Whether a given id can name a plain file directly inside `tasks`.
bool usable_task_id(std::string_view id);

std::string task_yaml(const SeedTask& task, const std::string& task_id, const std::string& agent_id,
                      const std::string& created_at);
void seed_tasks(const Tree& tree, const std::vector<SeedTask>& tasks, const RoleIndex& index);

std::vector<std::string> team_lines(const std::vector<AcceptedPersona>& personas, const RoleIndex& index);
std::vector<std::string> first_task_lines(const std::vector<SeedTask>& tasks,
                                          const std::vector<AcceptedPersona>& personas);
std::string operating_state(const OnboardConfig& config, const RoleIndex& index, const std::string& at);
void write_operating_state(const Tree& tree, const OnboardConfig& config, const RoleIndex& index,
                           const std::string& at);

}  // namespace zelk::onboarding
