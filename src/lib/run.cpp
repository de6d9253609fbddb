// Placeholder start-up until the spine lands.
#include "lib/run.hpp"

#include "shell/application.hpp"

#include <cstdio>

namespace zelk {

int run() {
  shell::WindowEvents events;
  shell::Launch launch{.setup = {}, .dispatch = {}, .events = &events};
  auto status = shell::run_main_window(launch);
  if (!status) {
    std::fprintf(stderr, "error running ZELK: %s\n", status.error().c_str());
    return 1;
  }
  return *status;
}

}  // namespace zelk
