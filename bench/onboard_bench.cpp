// Time to seed a whole project tree (without flushing replaced files), and how it grows
// with the team: N personas, 3N tasks and N live messages. Goal: under 20 ms at N = 20,
// growing linearly.
#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"
#include "support/temp_dir.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace zelk::onboarding;
using zelk::common::Seams;
using zelk::common::system_seams;
using Json = nlohmann::json;

// Builds the configuration as JSON and passes it through the application's own reader. Each
// persona's code, in brackets, ties its tasks and message to it: persona 3 is P3, named as [P3].
// `personas` must be at least 1, as the single decision comes from [P0], the chief of staff.
OnboardConfig team_config(int personas) {
  Json config = {{"sessionName", "Bench"},
                 {"projectType", "software"},
                 {"projectName", "Bench"},
                 {"projectDescription", "A site and an app"},
                 {"frameworks", {"claude-code"}}};
  Json accepted = Json::array(), tasks = Json::array(), messages = Json::array();
  for (int i = 0; i < personas; ++i) {
    std::string code = "P" + std::to_string(i);
    accepted.push_back({{"name", "Persona " + std::to_string(i)},
                        {"title", i == 0 ? "Chief of Staff" : "Engineer"},
                        {"harness", "Claude Code"},
                        {"initials", code},
                        {"role", "engineering"},
                        {"jd", "Builds the product, reviews code and keeps the pipeline green."},
                        {"isCoS", i == 0}});
    // One queued and two shipped tasks each: 20 personas give 60 tasks, 20 of them queued.
    for (int t = 0; t < 3; ++t)
      tasks.push_back({{"assignedTo", "[" + code + "]"},
                       {"summary", "Build part " + std::to_string(t)},
                       {"state", t == 0 ? "queued" : "shipped"}});
    messages.push_back({{"type", "channel"},
                        {"fromName", "Persona"},
                        {"fromRole", "Engineer"},
                        {"content", "Status update"},
                        {"agentId", "[" + code + "]"}});
  }
  config["accepted"] = accepted;
  config["firstTasks"] = tasks;
  config["liveMessages"] = messages;
  // One decision whatever the team's size, so it adds nothing to the growth being measured.
  config["firstDecisions"] = Json::array({{{"from", "[P0]"}, {"proposal", "Approve"}, {"actions", Json::array()}}});
  // The result is dereferenced unchecked, so the fields above must remain a configuration the
  // reader accepts.
  return *read_onboard_config(config);
}

void BM_SeedProject(benchmark::State& state) {
  const int personas = static_cast<int>(state.range(0));
  const OnboardConfig config = team_config(personas);
  const zelk::testing::TempDir scratch;
  const std::string root = scratch.root();
  const std::string home = scratch.path("home");
  // Every seam that reaches the home directory points into the scratch folder: the project
  // list (sessions.json) and the credential files land there, never in the user's own.
  Seams seams = system_seams();
  seams.sync_replacements = false;
  seams.home = [home]() -> zelk::Result<std::string> { return home; };
  seams.lenient_home = [home] { return home; };
  // Variables other than HOME read as unset, so the user's environment does not reach the seeding
  // through this seam.
  seams.env = [home](const std::string& name) -> std::optional<std::string> {
    if (name == "HOME") return home;
    return std::nullopt;
  };
  // Gives each iteration a project folder of its own name.
  int run = 0;
  for (auto _ : state) {
    const std::string session = root + "/project-" + std::to_string(run++);
    auto reply = seed_session(seams, session, config);
    if (!reply) state.SkipWithError(reply.error().c_str());
    // Clearing up is kept out of the timing. The home folder goes too, so that each iteration
    // starts without the project list left by the one before.
    state.PauseTiming();
    fs::remove_all(session);
    fs::remove_all(home);
    state.ResumeTiming();
  }
  // The N against which the linear fit below is made.
  state.SetComplexityN(personas);
  state.counters["personas"] = personas;
}

// The goal's own size, registered apart because the range below does not include it.
BENCHMARK(BM_SeedProject)->Arg(20)->Unit(benchmark::kMillisecond);
// Runs at 5, 8, 16, 32, 64 and 80 personas: the two ends and the powers of 2 between them. The fit
// assumes linear growth, so its error figure shows how well the times keep to it.
BENCHMARK(BM_SeedProject)->RangeMultiplier(2)->Range(5, 80)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
