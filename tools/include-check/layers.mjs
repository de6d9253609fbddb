// The layers of the native half, from the wiring down to the foundation, and the layers each
// one builds on. A file may include from its own layer and from every layer reachable along
// these arrows; an include against them reaches up (or sideways) and fails the check. The daemon
// client (src/ipc) is named by each layer that sends requests itself (the set-up step, the
// page commands, the poller), though it lies below them through the proxy's layer as well.
// A folder's sub-folders belong to it unless they are layers of their own (the longest
// matching folder wins). The README's "Where things are" states the same order.
export const LAYERS = [
  { layer: "src/main.cpp", uses: ["src/app"] },
  { layer: "src/app", uses: ["src/shell", "src/commands", "src/broadcast", "src/ipc"] },
  { layer: "src/shell", uses: ["src/shell/logic"] },
  { layer: "src/shell/logic", uses: ["config"] },
  { layer: "src/commands", uses: ["src/state", "src/commands/common", "src/ipc"] },
  { layer: "src/broadcast", uses: ["src/state", "src/ipc"] },
  { layer: "src/state", uses: ["src/daemon", "src/yeln"] },
  { layer: "src/yeln", uses: ["src/ipc"] },
  { layer: "src/daemon", uses: ["src/lib"] },
  { layer: "src/ipc", uses: ["src/lib"] },
  { layer: "src/commands/common", uses: ["src/lib"] },
  { layer: "config", uses: ["src/lib"] },
  { layer: "src/lib", uses: [] },
];

// The folders whose files are read, relative to the repository's root.
export const CHECKED_FOLDERS = ["src", "config"];
// Where a quoted include is looked for after the including file's own folder, as the
// compiler is told (-I).
export const INCLUDE_ROOTS = ["src", "."];
