#define G_LOG_DOMAIN "zelk-shell"
// The desktop layer: the main window with the web view on the application's own origin,
// the bridge, and events from any thread delivered on the GTK main context.
#include "shell/application.hpp"

#include "shell/automation.hpp"
#include "shell/bridge.hpp"
#include "shell/context.hpp"
#include "shell/engine.hpp"
#include "shell/logic/window_controls.hpp"
#include "shell/main_thread.hpp"
#include "shell/navigation.hpp"
#include "shell/scheme.hpp"
#include "shell/window.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <webkit2/webkit2.h>

#include <optional>

namespace zelk::shell {

struct WindowEvents::Impl {
  // Touched on the main thread only: set while the window's bridge exists.
  struct Target {
    std::function<void(const std::string& event, const std::string& payload_text)> deliver_text;
  };
  std::shared_ptr<Target> target = std::make_shared<Target>();
};

WindowEvents::WindowEvents() : impl_(std::make_unique<Impl>()) {}
WindowEvents::~WindowEvents() = default;

void WindowEvents::emit_text(std::string_view event, std::string payload) {
  // The text moves to the main context as it is; it is copied once, into the script.
  post_to_main([target = impl_->target, event = std::string(event), payload = std::move(payload)] {
    if (target->deliver_text) target->deliver_text(event, payload);
  });
}

namespace {

// Control with plus, minus or 0 zooms the page in, out or back to its own size.
gboolean on_zoom_key(GtkWidget* widget, GdkEventKey* event, gpointer) {
  if ((event->state & GDK_CONTROL_MASK) == 0) return FALSE;
  const char* name = gdk_keyval_name(event->keyval);
  if (!name) return FALSE;
  auto* view = WEBKIT_WEB_VIEW(widget);
  auto zoom = logic::zoom_after_key(name, webkit_web_view_get_zoom_level(view));
  if (!zoom) return FALSE;
  webkit_web_view_set_zoom_level(view, *zoom);
  return TRUE;
}

// The window's keyboard zoom shortcuts (the web view has none of its own) and whether files
// may be dropped onto the page, as the window's configuration says.
void apply_window_input(WebKitWebView* view, const config::WindowConfig& config) {
  if (config.zoom_hotkeys) g_signal_connect(view, "key-press-event", G_CALLBACK(on_zoom_key), nullptr);
  if (!config.drag_drop) gtk_drag_dest_unset(GTK_WIDGET(view));
}

WebKitWebView* new_web_view(WebKitWebContext* web, WebKitUserContentManager* manager, bool automated) {
  // Whether a WebDriver session drives the view is fixed when the view is built.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", web, "user-content-manager", manager,
                                            "is-controlled-by-automation", automated, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  configure_engine_view(settings);
  guard_navigation(view);
  // Until the page has drawn its first frame the view shows this instead of white.
  GdkRGBA background{};
  if (gdk_rgba_parse(&background, std::string(config::page_background).c_str()))
    webkit_web_view_set_background_color(view, &background);
  return view;
}

// Tells every page the window shows where its buttons sit, so the page can keep clear of them.
void leave_room_for_window_buttons(WebKitUserContentManager* manager, logic::ButtonArea area) {
  std::string css = logic::window_buttons_style(area);
  if (css.empty()) return;
  g_debug("window buttons take %dx%d over the page", area.width, area.height);
  WebKitUserStyleSheet* sheet = webkit_user_style_sheet_new(css.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                            WEBKIT_USER_STYLE_LEVEL_USER, nullptr, nullptr);
  webkit_user_content_manager_add_style_sheet(manager, sheet);
  webkit_user_style_sheet_unref(sheet);
}

// SIGTERM, SIGINT and SIGHUP end the main loop as closing the window does, so that start-up's
// teardown ends the daemon with its process group; the loop's end names the signal. A signal
// that was ignored when the application started (nohup) stays ignored. The sources live as
// long as the process: a second signal during the teardown is taken, not fatal.
template <int Signal>
gboolean on_stop_signal(gpointer received) {
  *static_cast<int*>(received) = Signal;
  gtk_main_quit();
  // A modal dialog (the print dialog) runs a loop of its own above the main loop, which can
  // only end once that dialog has answered: it is answered "cancel".
  GList* windows = gtk_window_list_toplevels();
  for (GList* w = windows; w; w = w->next)
    if (GTK_IS_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), GTK_RESPONSE_CANCEL);
  g_list_free(windows);
  return G_SOURCE_CONTINUE;
}

template <int Signal>
void quit_on(int* received) {
  struct sigaction old {};
  if (::sigaction(Signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
  g_unix_signal_add(Signal, on_stop_signal<Signal>, received);
}

// The signal that ended the main loop (0: none); it lives as long as the process.
int* quit_on_stop_signals() {
  int* received = g_new0(int, 1);
  quit_on<SIGTERM>(received);
  quit_on<SIGINT>(received);
  quit_on<SIGHUP>(received);
  return received;
}

}  // namespace

Result<int> run_main_window(const Launch& launch) {
  std::optional<logic::AppContext> built;
  const logic::AppContext* context = launch.context;
  if (!context) {
    auto made = generate_context();
    if (!made) return fail(made.error());
    built = std::move(*made);
    context = &*built;
  }
  if (context->config.windows.empty()) return fail("no window configured");
  const config::WindowConfig& window_config = context->config.windows.front();

  // The name decides where the web view keeps the page's storage from run to run.
  g_set_prgname(context->config.identifier.c_str());
  g_set_application_name(context->config.product_name.c_str());
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open display");

  int status = 0;
  WebKitWebContext* web = new_engine_context(window_config.incognito);
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  {
    Automation automation(web, context->package.product_name, context->package.version);
    Bridge bridge(manager, *context, window_config.label, launch.dispatch);
    register_asset_scheme(web, *context->assets, {bridge.script_digest()});
    WebKitWebView* view = new_web_view(web, manager, automation.enabled());
    apply_window_input(view, window_config);
    GtkWindow* window = create_main_window(window_config, *context->icon, GTK_WIDGET(view));
    automation.attach(view, window);
    bridge.attach(view,
                  [window, view](std::string_view command) { return query_window(window, GTK_WIDGET(view), command); });
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    std::shared_ptr<WindowEvents::Impl::Target> target;
    if (launch.events) {
      target = launch.events->impl().target;
      target->deliver_text = [&bridge](const std::string& event, const std::string& payload_text) {
        bridge.emit_text(event, payload_text);
      };
    }

    gtk_widget_show_all(GTK_WIDGET(window));
    gtk_window_present(window);
    // Measured once shown; before the page loads, so that its first frame keeps clear of them.
    leave_room_for_window_buttons(manager, window_buttons_area(window));
    std::string page =
        std::string(config::app_scheme) + "://" + std::string(config::app_host) + "/" + window_config.url;
    webkit_web_view_load_uri(view, page.c_str());

    const int* stopped_by = quit_on_stop_signals();
    if (launch.setup) launch.setup();
    gtk_main();
    if (*stopped_by != 0) {
      // As closing it would have: the window goes before the bridge and the engine.
      g_signal_handlers_disconnect_by_func(window, reinterpret_cast<gpointer>(gtk_main_quit), nullptr);
      gtk_widget_destroy(GTK_WIDGET(window));
    }
    // The bridge ends here: an event posted from now on finds nothing to deliver to.
    if (target) target->deliver_text = nullptr;
    status = *stopped_by != 0 ? 128 + *stopped_by : 0;
  }
  g_object_unref(manager);
  g_object_unref(web);
  return status;
}

}  // namespace zelk::shell
