/*
 * Turns the wizard's first tasks and accepted personas into files inside the session tree.
 * seed_tasks() resolves the assignee of a task through the role index, then task_yaml() maps the
 * state, derives a capability from the summary and quotes the free text. operating_state()
 * assembles one Markdown text from the team, the same tasks and two fixed lists, and
 * write_operating_state() stores it. The role index has to be filled before either writer runs,
 * since both take agent ids from it. Writes use the tree's best-effort methods, so a failed one is
 * not reported from here.
 */
#include "commands/onboarding/tasks.hpp"

#include "commands/common/lower_and_trim.hpp"
#include "commands/onboarding/join_lines.hpp"
#include "commands/onboarding/role_code.hpp"
#include "commands/onboarding/yaml_quote.hpp"

#include <utility>

namespace zelk::onboarding {
namespace {

using common::lower_text;

// `in_flight` becomes `queued`, so a task the wizard has as running is written as waiting, and
// `abandoned` folds into `failed`. A state missing here is written as `queued` by
// written_task_state().
const std::vector<std::pair<std::string_view, std::string_view>> kStateMap = {
    {"queued", "queued"}, {"in_flight", "queued"}, {"blocked", "blocked"},
    {"shipped", "done"},  {"failed", "failed"},    {"abandoned", "failed"},
};

// One rule of the table below: a hit on one keyword is enough to choose the capability.
struct CapabilityGroup {
  std::vector<std::string_view> keywords;
  std::string_view capability;
};

// Tested in this order; the first hit wins.
const std::vector<CapabilityGroup> kTaskCapabilities = {
    {{"brief", "coordinate", "kickoff", "first steps", "project plan"}, "coordination"},
    {{"research", "source", "market", "crypto", "property", "comps", "neighborhood", "signals", "findings"},
     "research"},
    {{"build", "prototype", "site", "app", "architecture", "dependencies", "pipeline", "ci/cd", "code", "model"},
     "engineering"},
    {{"design", "flyer", "wireframe", "visual"}, "design"},
    {{"financial", "finance", "cost", "forecast", "valuation"}, "financial_modeling"},
    {{"content", "draft", "writing", "piece", "strategy"}, "content"},
    {{"verification", "quality", "checkpoints", "criteria"}, "quality"},
    {{"requirements", "scope", "product"}, "product"},
    {{"marketing", "channels", "positioning"}, "marketing"},
    {{"regulatory", "legal", "compliance"}, "legal"},
    {{"data", "dashboard", "analytics"}, "data"},
    {{"template", "output", "deliverable"}, "delivery"},
};

const std::vector<std::string> kWakeCycle = {
    "- Read this operating state before acting.",
    "- Read your job description, current task file, recent channel messages, and your own state files.",
    "- Write heartbeat while actively working.",
    "- Write work output to artifacts and your state-of-work file.",
    "- Report blockers and handoffs through ZELK Live/channel messages.",
    "- File peer reports only when another agent's behavior appears outside role, scope, evidence, or "
    "authority boundaries.",
};

const std::vector<std::string> kCoordination = {
    "- Mirel is the Chief of Staff and remains the mandatory coordination point.",
    "- Stay inside your job description and assigned task.",
    "- Use ZELK's operating files for state, memory, handoff, and evidence.",
};

}  // namespace

std::string_view written_task_state(std::string_view state) {
  for (auto [given, written] : kStateMap)
    if (given == state) return written;
  return "queued";
}

// Keywords match as plain substrings, also inside longer words, and the group order settles ties.
// `Draft a cost forecast` holds both `draft` and `cost`; the financial group stands before the
// content group, so the result is `financial_modeling`. New keywords must be lower-case, or they
// cannot match the lowered text.
std::string_view task_capability(std::string_view summary) {
  std::string text = lower_text(summary);
  for (const auto& group : kTaskCapabilities)
    for (auto keyword : group.keywords)
      if (text.find(keyword) != std::string::npos) return group.capability;
  return "general";
}

// The id becomes `tasks/<id>.yaml`: a slash would point into another folder, and a NUL byte would
// end the path early in C calls.
bool usable_task_id(std::string_view id) {
  return !id.empty() && id != "." && id != ".." && id.find('/') == std::string_view::npos &&
         id.find('\0') == std::string_view::npos;
}

std::string task_yaml(const SeedTask& task, const std::string& task_id, const std::string& agent_id,
                      const std::string& created_at) {
  std::string_view state = written_task_state(task.state);
  std::string out;
  out += "task_id: " + yaml_quote(task_id) + "\n";
  out += "description: " + yaml_quote(task.summary) + "\n";
  out += "capability: " + yaml_quote(task_capability(task.summary)) + "\n";
  out += "state: " + std::string(state) + "\n";
  out += "priority: normal\n";
  out += "depends_on: []\n";
  out += "assigned_to: " + yaml_quote(agent_id) + "\n";
  // Tests the mapped state, so an `in_flight` task gets no claim time even if it has `started_at`;
  // a blocked, done or failed one without `started_at` takes the creation time.
  if (state != "queued") out += "claimed_at: " + yaml_quote(task.started_at.value_or(created_at)) + "\n";
  out += "created_at: " + yaml_quote(created_at) + "\n";
  out += "created_by: owner\n";
  return out;
}

void seed_tasks(const Tree& tree, const std::vector<SeedTask>& tasks, const RoleIndex& index) {
  for (const auto& task : tasks) {
    auto assignee = index.find(bare_role_code(task.assigned_to));
    // A role code that is not in the index has no agent id to assign to, so the task gets no file.
    if (assignee == index.end()) continue;
    // A given id that cannot serve as a file name is replaced by a generated one. Two tasks with
    // the same usable id share one path, and the later replaces the earlier.
    std::string task_id = task.id && usable_task_id(*task.id) ? *task.id : tree.id("task");
    std::string created_at = tree.now();
    tree.text("tasks/" + task_id + ".yaml", task_yaml(task, task_id, assignee->second.agent_id, created_at));
  }
}

std::vector<std::string> team_lines(const std::vector<AcceptedPersona>& personas, const RoleIndex& index) {
  std::vector<std::string> lines;
  for (const auto& persona : personas) {
    std::string line =
        "- " + persona.name + " [" + persona.initials + "] - " + persona.title + " (" + persona.harness + ")";
    if (persona.is_cos) line += " - Chief of Staff";
    auto found = index.find(persona.initials);
    // Without an index entry the line ends in an empty id instead of being dropped.
    line += " - " + (found == index.end() ? std::string() : found->second.agent_id);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> first_task_lines(const std::vector<SeedTask>& tasks,
                                          const std::vector<AcceptedPersona>& personas) {
  std::vector<std::string> lines;
  for (const auto& task : tasks) {
    std::string_view code = bare_role_code(task.assigned_to);
    std::string owner(code);
    // The first persona with these initials supplies the name; without a match the code itself
    // stays as the owner.
    for (const auto& persona : personas) {
      if (persona.initials == code) {
        owner = persona.name;
        break;
      }
    }
    lines.push_back("- " + task.assigned_to + " " + owner + ": " + task.summary + " - " +
                    task.eta.value_or("ETA pending") + " - queued for daemon pickup");
  }
  if (lines.empty()) lines.push_back("- No first tasks were seeded.");
  return lines;
}

std::string operating_state(const OnboardConfig& config, const RoleIndex& index, const std::string& at) {
  // The empty static vectors give the references below something to bind to when the config holds
  // no team or tasks, without copying the lists.
  static const std::vector<AcceptedPersona> kNone;
  static const std::vector<SeedTask> kNoTasks;
  const auto& personas = config.accepted ? *config.accepted : kNone;
  const auto& tasks = config.first_tasks ? *config.first_tasks : kNoTasks;

  std::string owner = "Owner: " + config.owner_name.value_or("Owner");
  if (config.owner_title) owner += " (" + *config.owner_title + ")";

  std::vector<std::string> lines = {
      "# ZELK Operating State",
      "",
      "Updated: " + at,
      "Project: " + config.project_name.value_or(config.session_name.value_or("default")),
      owner,
      "Intent: " + config.project_type.value_or("general"),
      "",
      "## Team",
      join_lines(team_lines(personas, index)),
      "",
      "## First Tasks",
      join_lines(first_task_lines(tasks, personas)),
      "",
      "## Wake Cycle",
  };
  lines.insert(lines.end(), kWakeCycle.begin(), kWakeCycle.end());
  lines.push_back("");
  lines.push_back("## Coordination");
  lines.insert(lines.end(), kCoordination.begin(), kCoordination.end());
  return join_lines(lines);
}

void write_operating_state(const Tree& tree, const OnboardConfig& config, const RoleIndex& index,
                           const std::string& at) {
  // text(), unlike json(), does not ask for the parent folder, so it is made first.
  tree.folder("roles/_shared");
  tree.text("roles/_shared/operating-state.md", operating_state(config, index, at));
}

}  // namespace zelk::onboarding
