#pragma once

namespace zelk {

// The program's entry: chooses the session directory, builds the state, runs the window.
int run();

}  // namespace zelk
