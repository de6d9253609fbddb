#pragma once
// The one place that hops onto the GTK main context.
#include <functional>

namespace zelk::shell {

// Queues `task` to run on the GTK main context; callable from any thread. Never runs it
// synchronously, even when called on the main thread.
void post_to_main(std::function<void()> task);

}  // namespace zelk::shell
