#include "commands/credential_routes.hpp"

#include "commands/credential_store.hpp"

namespace zelk::commands {

CommandTask list_credentials(App& app, RequestBody) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return list_credentials_on(common::system_seams(), session_dir);
}

CommandTask upsert_credential(App& app, RequestBody body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return upsert_credential_on(common::system_seams(), session_dir, body);
}

CommandTask remove_credential(App& app, RequestBody body) {
  std::string session_dir = co_await app.state.session_dir.copy();
  co_return remove_credential_on(common::system_seams(), session_dir, body);
}

}  // namespace zelk::commands
