// The idle benchmark's floor: a window of the application's size on the application's web
// engine (the same context and view settings), showing a blank dark page, and handed the
// update every 2 s the way the application hands it (the bridge's event script, to a
// listener that does nothing with it). What it costs is what any page would cost on this
// engine before doing anything of its own.
//
//   bare_window <update file>     the window, until it is closed or the process stopped
//   bare_window --window-size     prints the application window's size as <width>,<height>
//
// The update file is read anew at each push (the benchmark's server rewrites it every 2 s);
// a missing or empty file pushes nothing. The window's title is "BARE".
#include "bench/support/blank_view.hpp"
#include "config/app_config.hpp"
#include "shell/logic/bridge_protocol.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr guint kPushSeconds = 2;

struct Bare {
  WebKitWebView* view = nullptr;
  std::string update_file;
  std::uint64_t pushes = 0;
  std::string script;
};

// The first push the page failed to take is told on standard error: the floor would then
// leave out the page's reading of the update.
void pushed(GObject* view, GAsyncResult* result, gpointer) {
  static bool told = false;
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (error && !told) {
    told = true;
    std::fprintf(stderr, "bare_window: the page did not take the update: %s\n", error->message);
  }
  if (error) g_error_free(error);
  if (value) g_object_unref(value);
}

gboolean push_update(gpointer data) {
  auto* bare = static_cast<Bare*>(data);
  gchar* text = nullptr;
  gsize length = 0;
  if (g_file_get_contents(bare->update_file.c_str(), &text, &length, nullptr) && length > 0) {
    zelk::shell::logic::write_event_script_text(bare->script, zelk::bench::kBlankListener, "zelk-update",
                                                ++bare->pushes, std::string_view(text, length));
    webkit_web_view_evaluate_javascript(bare->view, bare->script.c_str(), static_cast<gssize>(bare->script.size()),
                                        nullptr, nullptr, nullptr, pushed, nullptr);
  }
  g_free(text);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main(int argc, char** argv) {
  const zelk::config::WindowConfig window_config = zelk::config::app_config().windows.front();
  if (argc == 2 && std::string_view(argv[1]) == "--window-size") {
    std::printf("%d,%d\n", window_config.size.width, window_config.size.height);
    return 0;
  }
  if (argc != 2) {
    std::fputs("usage: bare_window <update file> | --window-size\n", stderr);
    return 2;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("bare_window: cannot open display\n", stderr);
    return 1;
  }

  Bare bare;
  bare.update_file = argv[1];
  bare.view = zelk::bench::new_blank_view();

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "BARE");
  gtk_window_set_default_size(GTK_WINDOW(window), window_config.size.width, window_config.size.height);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(bare.view));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  g_timeout_add_seconds(kPushSeconds, push_update, &bare);
  gtk_main();
  return 0;
}
