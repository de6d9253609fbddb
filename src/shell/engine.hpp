#pragma once
// The web engine as the application sets it up: the context every view of the run shares and
// the settings of each view. The main window uses them, and so does the benchmark's blank
// window, so that both stand on the same engine.
#include <webkit2/webkit2.h>

namespace zelk::shell {

// The context of the run's views. A private one keeps the page's browser storage for this run
// only; otherwise it lives where WebKit's default context keeps it.
WebKitWebContext* new_engine_context(bool incognito);

// Each view's settings that follow from the machine: without a graphics device of its own,
// the view draws without accelerated compositing.
void configure_engine_view(WebKitSettings* settings);

}  // namespace zelk::shell
