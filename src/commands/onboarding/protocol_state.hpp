#pragma once
// The protocol's first state: the roster of active agents, the bench of future
// specialists, the organisation summary and the two seeding events.
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/tree.hpp"

#include <string>
#include <vector>

namespace zelk::onboarding {

using common::Json;
using common::Seams;

struct BenchCandidate {
  std::string_view name, title, framework, phase, reason;
  std::vector<std::string_view> skills;
};

// The candidate table the project type and description call for.
const std::vector<BenchCandidate>& bench_table(std::string_view project_type, std::string_view description);
std::vector<Json> bench_personas(const Seams& seams, std::string_view project_type, std::string_view description,
                                 const std::vector<AcceptedPersona>& personas);
// Entries that are not hidden: an object whose boolean `visible` is false counts 0.
std::size_t count_visible(const std::vector<Json>& entries);

void write_protocol_state(const Tree& tree, const std::vector<Json>& roster, const std::vector<Json>& bench,
                          std::size_t task_count, const std::string& at);

}  // namespace zelk::onboarding
