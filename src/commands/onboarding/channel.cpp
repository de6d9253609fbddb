#include "commands/onboarding/channel.hpp"

#include "commands/common/disk_writer.hpp"
#include "commands/common/ids.hpp"
#include "commands/common/json_print.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "commands/common/timestamps.hpp"
#include "commands/onboarding/role_code.hpp"
#include "lib/json_write.hpp"

namespace zelk::onboarding {
namespace {

using common::json_optional_string;
using common::lower_text;
using common::new_id;
using common::now_text;

constexpr std::size_t kLaneNames = 4;
constexpr std::size_t kTeamLines = 5;
constexpr std::size_t kGivenMessages = 3;
constexpr std::size_t kRecipients = 3;

const AcceptedPersona& chief_of_staff(const std::vector<AcceptedPersona>& personas) {
  for (const auto& persona : personas)
    if (persona.is_cos || lower_text(persona.title).find("chief of staff") != std::string::npos) return persona;
  return personas.front();
}

const SeedTask* first_task_of(const AcceptedPersona& persona, const std::vector<SeedTask>& tasks) {
  for (const auto& task : tasks)
    if (bare_role_code(task.assigned_to) == persona.initials) return &task;
  return nullptr;
}

SeedLiveMessage seeded(const Seams& seams, const AcceptedPersona& from, std::string content, const std::string& at) {
  SeedLiveMessage message;
  message.id = new_id(seams, "lm");
  message.type = "channel";
  message.from_name = from.name;
  message.from_role = from.title;
  message.from_framework = from.harness;
  message.content = std::move(content);
  message.at = at;
  message.agent_id = "[" + from.initials + "]";
  return message;
}

const RoleEntry* find_sender(const SeedLiveMessage& message, const RoleIndex& index) {
  if (!message.agent_id) return nullptr;
  auto found = index.find(bare_role_code(*message.agent_id));
  return found == index.end() ? nullptr : &found->second;
}

}  // namespace

std::vector<SeedLiveMessage> seed_live_messages(const Seams& seams, const std::vector<AcceptedPersona>& personas,
                                                const std::vector<SeedTask>& tasks, const std::string& at) {
  std::vector<SeedLiveMessage> out;
  if (personas.empty()) return out;
  const AcceptedPersona& cos = chief_of_staff(personas);
  std::vector<const AcceptedPersona*> others;
  for (const auto& persona : personas)
    if (persona.initials != cos.initials) others.push_back(&persona);

  std::string lanes;
  for (std::size_t i = 0; i < others.size() && i < kLaneNames; ++i) {
    const SeedTask* task = first_task_of(*others[i], tasks);
    if (i) lanes += "; ";
    lanes += others[i]->name + " owns " + (task ? task->summary : std::string("the next work lane"));
  }
  if (others.empty()) lanes = "The first lane is ready.";
  out.push_back(seeded(seams, cos,
                       "I posted the first task list and I'm coordinating the handoffs. " + lanes +
                           " I'll bring the first review back when the pieces connect.",
                       at));

  for (std::size_t k = 0; k < others.size() && k < kTeamLines; ++k) {
    const AcceptedPersona& self = *others[k];
    const AcceptedPersona& partner = *others[(k + 1) % others.size()];
    const SeedTask* task = first_task_of(self, tasks);
    std::string taking =
        "@" + cos.name + " I'm taking \"" + (task ? task->summary : std::string("the first assigned lane")) + "\"";
    std::string content =
        partner.initials != self.initials
            ? taking + ". @" + partner.name + " I'll share the piece you need so your work stays aligned with mine."
            : taking + " and will report the first useful output here.";
    out.push_back(seeded(seams, self, std::move(content), at));
  }

  SeedLiveMessage trust;
  trust.id = new_id(seams, "lm");
  trust.type = "system";
  trust.from_name = "ULVEK";
  trust.from_role = "Trust Layer";
  trust.from_framework = "Behavior";
  trust.content = "Clean start. I'll watch behavior, handoffs, and drift signals while the team works.";
  trust.at = at;
  out.push_back(std::move(trust));
  return out;
}

Json channel_line(const SeedLiveMessage& message, const RoleEntry* sender, const std::string& id,
                  const std::string& at) {
  return Json{
      {"category", "general"},
      {"content", message.content},
      {"from_name", message.from_name},
      {"from_role_slug", sender ? sender->role_slug : std::string("system")},
      {"from_title", message.from_role},
      {"id", id},
      {"kind", "ambient"},
      {"requires_action", false},
      {"timestamp_utc", at},
  };
}

Json acp_message(const SeedLiveMessage& message, const RoleEntry& sender, const RoleEntry& recipient,
                 const std::string& message_id, const std::string& at, bool routed) {
  Json line{
      {"content", message.content},
      {"created_at", at},
      {"evidence_refs", Json::array({".zelk/channel.jsonl", "roles/_shared/operating-state.md"})},
      {"from", sender.agent_id},
      {"kind", message.type == "system" ? "system" : "handoff"},
      {"message_id", message_id},
      {"priority", "task_request"},
      {"to", recipient.agent_id},
  };
  if (routed) line["routed_at"] = at;
  return line;
}

void seed_channel(const Tree& tree, const std::vector<SeedLiveMessage>& messages, const RoleIndex& index) {
  if (messages.empty()) return;
  const std::string channel = ".zelk/channel.jsonl";
  if (!tree.append(channel, "")) return;  // no channel, no mailbox copies
  for (const auto& message : messages) {
    const RoleEntry* sender = find_sender(message, index);
    std::string at = message.at ? *message.at : tree.now();
    std::string id = message.id ? *message.id : tree.id("msg");
    (void)tree.append(channel, write_json(channel_line(message, sender, id, at)) + "\n");
    if (!sender) continue;
    std::size_t sent = 0;
    for (const auto& [code, recipient] : index) {
      if (sent == kRecipients) break;
      if (code == bare_role_code(*message.agent_id)) continue;
      ++sent;
      std::string message_id = tree.id("acp_msg");
      tree.json_line("agents/" + sender->agent_id + "/acp/outbox.jsonl",
                     acp_message(message, *sender, recipient, message_id, at, false));
      tree.json_line("agents/" + recipient.agent_id + "/acp/inbox.jsonl",
                     acp_message(message, *sender, recipient, message_id, at, true));
    }
  }
}

Json build_decisions(const Seams& seams, const std::vector<SeedDecision>& decisions, const RoleIndex& index,
                     const std::vector<AcceptedPersona>& personas) {
  std::string now = now_text(seams);
  Json entries = Json::array();
  for (const auto& decision : decisions) {
    std::string_view code = bare_role_code(decision.from);
    auto known = index.find(code);
    std::string from_name = "Mirel";
    if (known != index.end()) {
      for (const auto& persona : personas) {
        if (persona.initials == code) {
          from_name = persona.name;
          break;
        }
      }
    }
    Json actions = Json::array();
    for (const auto& action : decision.actions)
      actions.push_back(Json{{"id", action.id}, {"label", action.label}, {"verb", action.verb}});
    entries.push_back(Json{
        {"actions", actions},
        {"created_at", decision.filed_at.value_or(now)},
        {"detail", json_optional_string(decision.context)},
        {"from_name", from_name},
        {"from_role_slug", known != index.end() ? known->second.role_slug : std::string("system")},
        {"id", decision.id ? *decision.id : new_id(seams, "decision")},
        {"proposal", decision.proposal},
        {"type", "approval"},
    });
  }
  return entries;
}

}  // namespace zelk::onboarding
