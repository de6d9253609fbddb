#define G_LOG_DOMAIN "zelk-shell"
#include "shell/navigation.hpp"

#include "shell/logic/navigation_policy.hpp"

#include <gtk/gtk.h>

namespace zelk::shell {

namespace {

void open_externally(WebKitWebView* view, const char* uri) {
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  GError* error = nullptr;
  if (!gtk_show_uri_on_window(GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr, uri, GDK_CURRENT_TIME,
                              &error)) {
    g_warning("cannot open %s: %s", uri, error ? error->message : "unknown error");
    g_clear_error(&error);
  }
}

gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const char* uri = webkit_uri_request_get_uri(request);
  // WebKitGTK does not say which frame navigates, so every navigation is held to the rule of
  // the top frame (the policy admits no frames anyway).
  auto kind = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION ? logic::NavigationKind::NewWindow
                                                                    : logic::NavigationKind::Navigation;
  switch (logic::navigation_verdict(uri ? uri : "", kind)) {
    case logic::NavigationVerdict::Allow:
      webkit_policy_decision_use(decision);
      break;
    case logic::NavigationVerdict::OpenExternally:
      webkit_policy_decision_ignore(decision);
      if (webkit_navigation_action_is_user_gesture(action)) open_externally(view, uri);
      break;
    case logic::NavigationVerdict::Refuse:
      g_debug("refused navigation to %s", uri ? uri : "");
      webkit_policy_decision_ignore(decision);
      break;
  }
  return TRUE;
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

void guard_navigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
}

}  // namespace zelk::shell
