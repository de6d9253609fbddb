#pragma once
// The team's first conversation in the project channel (with its protocol mailbox copies)
// and the decisions waiting for the owner.
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/tree.hpp"

#include <string>
#include <vector>

namespace zelk::onboarding {

using common::Json;
using common::Seams;

// The Chief of Staff's greeting, one line per further persona (up to five) and the trust
// layer's line, all stamped `at`; none without personas.
std::vector<SeedLiveMessage> seed_live_messages(const Seams& seams, const std::vector<AcceptedPersona>& personas,
                                                const std::vector<SeedTask>& tasks, const std::string& at);

Json channel_line(const SeedLiveMessage& message, const RoleEntry* sender, const std::string& id,
                  const std::string& at);
Json acp_message(const SeedLiveMessage& message, const RoleEntry& sender, const RoleEntry& recipient,
                 const std::string& message_id, const std::string& at, bool routed);
void seed_channel(const Tree& tree, const std::vector<SeedLiveMessage>& messages, const RoleIndex& index);

Json build_decisions(const Seams& seams, const std::vector<SeedDecision>& decisions, const RoleIndex& index,
                     const std::vector<AcceptedPersona>& personas);

}  // namespace zelk::onboarding
