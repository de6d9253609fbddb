#include "commands/onboard.hpp"

#include "commands/onboarding/config.hpp"
#include "commands/onboarding/seed_session.hpp"

namespace zelk::commands {

CommandTask onboard(App& app, Json config) {
  // The configuration is read in full before anything touches the disk.
  if (auto sized = onboarding::check_config_size(config); !sized) co_return fail(sized.error());
  auto read = onboarding::read_onboard_config(config);
  if (!read) co_return fail(onboarding::invalid_config_text(read.error()));
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return onboarding::seed_session(common::system_seams(), session_dir, *read);
}

}  // namespace zelk::commands
