#pragma once
// What the application state holds while the proxy runs.
#include <cstdint>
#include <memory>

namespace zelk::yeln {

class StopSignal;  // the sending side of the proxy's stop watch (yeln/stop_signal.hpp)

struct YelnHandle {
  std::shared_ptr<StopSignal> shutdown;
  std::uint16_t port = 0;
};

}  // namespace zelk::yeln
