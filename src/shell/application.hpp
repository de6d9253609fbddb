#pragma once
// What start-up hands the desktop layer: the set-up step, the command dispatcher and the
// event sink the layer delivers to the window.
#include "lib/command_reply.hpp"
#include "lib/event_sink.hpp"
#include "lib/result.hpp"
#include "shell/logic/app_context.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

namespace zelk::shell {

// Events for the page from any thread; delivered on the GTK main context once the window
// exists, dropped before that.
class WindowEvents final : public EventSink {
 public:
  WindowEvents();
  ~WindowEvents() override;
  void emit_text(std::string_view event, std::string payload) override;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

struct Launch {
  // Runs once on the main thread after the main window exists.
  std::function<void()> setup;
  // Starts a page command; false when the name is unknown (the layer then rejects the call).
  std::function<bool(std::string name, nlohmann::json args, CommandReply reply)> dispatch;
  WindowEvents* events = nullptr;
  // The compiled-in context, built by start-up; when absent the layer builds it itself.
  const logic::AppContext* context = nullptr;
};

// Opens the main window and drives the GTK main loop until the application quits.
// Returns the exit status, or the error that stopped the loop from running.
Result<int> run_main_window(const Launch& launch);

}  // namespace zelk::shell
