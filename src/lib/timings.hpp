#pragma once
// Every wait and period of the native half, in one place so tests can shorten them.
#include <chrono>

namespace zelk {

using std::chrono::milliseconds;

struct Timings {
  milliseconds config_poll{2000};       // set-up step: test for zelk.yaml this often
  milliseconds socket_wait_step{500};   // daemon start: one test of the socket file ...
  int socket_wait_tries = 30;           // ... this many times
  milliseconds switch_wait_step{250};   // project switch: one test of the new socket ...
  int switch_wait_tries = 40;           // ... this many times
  milliseconds ipc_reply_limit{30000};  // daemon client: wait for the answer line
  milliseconds poll_first_wait{3000};   // poller: before the first snapshot
  milliseconds poll_period{2000};       // poller: after each emission
};

}  // namespace zelk
