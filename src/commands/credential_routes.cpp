#include "commands/credential_routes.hpp"

#include "commands/credential_store.hpp"

namespace zelk::commands {

Reply list_credentials(App& app, Body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return onboarding::list_credentials_on(onboarding::system_seams(), session_dir);
}

Reply upsert_credential(App& app, Body body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return onboarding::upsert_credential_on(onboarding::system_seams(), session_dir, body);
}

Reply remove_credential(App& app, Body body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return onboarding::remove_credential_on(onboarding::system_seams(), session_dir, body);
}

}  // namespace zelk::commands
