// Placeholder desktop layer: one plain window until the web view lands.
#include "shell/application.hpp"

#include <gtk/gtk.h>

namespace zelk::shell {

struct WindowEvents::Impl {};
WindowEvents::WindowEvents() : impl_(std::make_unique<Impl>()) {}
WindowEvents::~WindowEvents() = default;
void WindowEvents::emit(std::string_view, const nlohmann::json&) {}

Result<int> run_main_window(const Launch& launch) {
  if (!gtk_init_check(nullptr, nullptr)) return fail("cannot open display");
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "ZELK");
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  gtk_widget_show_all(window);
  if (launch.setup) launch.setup();
  gtk_main();
  return 0;
}

}  // namespace zelk::shell
