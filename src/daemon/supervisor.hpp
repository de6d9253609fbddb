#pragma once
// Starts the agents' daemon: finds its script and a Node.js, runs `node <script> <session>`
// and puts the child into the daemon slot, releasing (and so killing) the one before.
#include "daemon/child_process.hpp"
#include "lib/result.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zelk::daemon {

// How the Node.js search asks the system; tests pass their own.
struct NodeProbes {
  // `<program> --version` could be started and waited for; its exit status is not examined.
  std::function<bool(const std::string& program)> runs_version;
  // The standard output of `which node` when it ran and exited with status 0.
  std::function<std::optional<std::string>()> which_node;
};

// Probes that run the real programs, waiting for them on the calling thread.
NodeProbes system_node_probes();

// The first daemon script that exists: the resource folder's copies, then the development
// trees beside the build-time source folder. None: nullopt.
std::optional<std::string> find_daemon_script(const std::optional<std::string>& resource_dir,
                                              const std::string& build_source_dir);

// `node` on the PATH, the two fixed install folders, then `which node`. None: nullopt.
std::optional<std::string> find_node(const NodeProbes& probes);

// What a daemon start runs: `node <script> <session directory>`.
struct DaemonCommand {
  std::string node;
  std::string script;
};

// The script, then the Node.js to run it; the spawn's error text when either is missing.
Result<DaemonCommand> find_daemon_command(const std::optional<std::string>& resource_dir,
                                          const std::string& build_source_dir, const NodeProbes& probes);

// Starts `command` for `session_dir` and puts the child into the slot, releasing the one
// before. On error the slot is left as it was.
Result<void> start_daemon_command(std::optional<ChildProcess>& slot, const DaemonCommand& command,
                                  const std::string& session_dir);

// Both steps in one. The caller holds the daemon field's lock. On error the slot is left as it was.
Result<void> spawn_daemon(std::optional<ChildProcess>& slot, const std::string& session_dir,
                          const std::optional<std::string>& resource_dir, const std::string& build_source_dir);
Result<void> spawn_daemon(std::optional<ChildProcess>& slot, const std::string& session_dir,
                          const std::optional<std::string>& resource_dir, const std::string& build_source_dir,
                          const NodeProbes& probes);

// The folder that holds the running executable, where the build puts the daemon script.
std::optional<std::string> resource_dir_of_executable();

}  // namespace zelk::daemon
