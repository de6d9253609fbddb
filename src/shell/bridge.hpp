#pragma once
// The script-message bridge: commands in from the page, replies and events out.
//
// Only the top frame of the application's own origin may use it. WebKitGTK delivers script
// messages from every frame without naming the sender, so a message counts only when the
// web view's document is on our origin and the message carries this run's token, which
// lives inside the script injected into the top frame alone.
#include "shell/logic/app_context.hpp"
#include "shell/logic/bridge_calls.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zelk::shell {

class Bridge {
 public:
  using WindowQuery = std::function<std::optional<nlohmann::json>(std::string_view command)>;

  // Installs the start-up script and the message handler on `manager`.
  Bridge(WebKitUserContentManager* manager, const logic::AppContext& context, std::string window_label,
         logic::Dispatch dispatch);
  ~Bridge();
  Bridge(const Bridge&) = delete;
  Bridge& operator=(const Bridge&) = delete;

  // The web view that uses `manager`; replies and events go to its top frame.
  void attach(WebKitWebView* view, WindowQuery window_query);

  // The digest of the injected script, for the policy header.
  const std::string& script_digest() const;

  // Main thread only: an event for the page, its payload one JSON value written as text.
  void emit_text(std::string_view event, std::string_view payload_text);

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace zelk::shell
