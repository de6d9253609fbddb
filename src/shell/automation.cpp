#define G_LOG_DOMAIN "zelk-shell"
#include "shell/automation.hpp"

#include "shell/logic/automation.hpp"

#include <cstdlib>

namespace zelk::shell {

namespace {

guint version_part(std::uint64_t part) { return static_cast<guint>(part); }

}  // namespace

Automation::Automation(WebKitWebContext* web, std::string name, config::SemVer version)
    : web_(web), name_(std::move(name)), version_(std::move(version)) {
  enabled_ = logic::automation_requested([](const char* variable) { return std::getenv(variable); });
  if (!enabled_) return;
  g_message("WebDriver automation allowed for this test run");
  webkit_web_context_set_automation_allowed(web_, TRUE);
  started_handler_ = g_signal_connect(web_, "automation-started", G_CALLBACK(on_started), this);
}

Automation::~Automation() {
  if (started_handler_) g_signal_handler_disconnect(web_, started_handler_);
}

void Automation::attach(WebKitWebView* view, GtkWindow* window) {
  view_ = view;
  if (!enabled_) return;
  // Deleting the session closes the view; the application then ends as if the window closed.
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
}

void Automation::on_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  auto* self = static_cast<Automation*>(data);
  // The application info only takes effect inside this handler.
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, self->name_.c_str());
  webkit_application_info_set_version(info, version_part(self->version_.major), version_part(self->version_.minor),
                                      version_part(self->version_.patch));
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_create_web_view), self);
}

WebKitWebView* Automation::on_create_web_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Automation*>(data)->view_;
}

}  // namespace zelk::shell
