#pragma once
// Driving the main window with WebKitGTK's WebDriver, for tests only: when the run asked for
// it (logic/automation.hpp), the web context allows one automation session, the window's
// view is the one the session drives, and closing the session closes the window.
#include "config/app_config.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

namespace zelk::shell {

class Automation {
 public:
  // Decides from the environment; must run before the view exists.
  Automation(WebKitWebContext* web, std::string name, config::SemVer version);
  ~Automation();
  Automation(const Automation&) = delete;
  Automation& operator=(const Automation&) = delete;

  bool enabled() const { return enabled_; }
  // The view the session drives and the window that holds it.
  void attach(WebKitWebView* view, GtkWindow* window);

 private:
  static void on_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer self);

  WebKitWebContext* web_ = nullptr;
  std::string name_;
  config::SemVer version_;
  bool enabled_ = false;
  gulong started_handler_ = 0;
  WebKitWebView* view_ = nullptr;
};

}  // namespace zelk::shell
