#include "daemon/supervisor.hpp"

#include "lib/path_exists.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <vector>

extern char** environ;

namespace zelk::daemon {
namespace {

namespace fs = std::filesystem;

std::string canonical_or_as_written(const fs::path& candidate) {
  std::error_code ec;
  auto resolved = fs::canonical(candidate, ec);
  return ec ? candidate.string() : resolved.string();
}

// Runs `argv` with /dev/null for its standard streams, or a pipe for standard output when
// `output` is given, and waits for exactly that child. Result: its wait status.
std::optional<int> run_and_wait(std::vector<std::string> argv, std::string* output) {
  int out[2] = {-1, -1};
  if (output && ::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attr);
  ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (output) {
    ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  } else {
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  }
  ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  sigset_t none, pipe_only;
  ::sigemptyset(&none);
  ::sigemptyset(&pipe_only);
  ::sigaddset(&pipe_only, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &pipe_only);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = -1;
  int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attr);
  if (output) {
    ::close(out[1]);
    if (rc == 0) {
      char chunk[4096];
      ssize_t n;
      while ((n = ::read(out[0], chunk, sizeof chunk)) != 0) {
        if (n > 0) output->append(chunk, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
      }
    }
    ::close(out[0]);
  }
  if (rc != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  return status;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(space);
  return text.substr(first, last - first + 1);
}

}  // namespace

NodeProbes system_node_probes() {
  return NodeProbes{
      .runs_version =
          [](const std::string& program) {
            return run_and_wait({program, "--version"}, nullptr).has_value();
          },
      .which_node = []() -> std::optional<std::string> {
        std::string output;
        auto status = run_and_wait({"which", "node"}, &output);
        if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) return std::nullopt;
        return output;
      },
  };
}

std::optional<std::string> find_daemon_script(const std::optional<std::string>& resource_dir,
                                              const std::string& build_source_dir) {
  if (resource_dir) {
    for (const char* name : {"resources/daemon-bundle.cjs", "daemon-bundle.cjs"}) {
      fs::path candidate = fs::path(*resource_dir) / name;
      if (path_exists(candidate)) return candidate.string();
    }
  }
  const fs::path source(build_source_dir);
  for (const char* name : {"../desktop/lib/daemon-bundle.cjs", "../daemon/dist/main.js", "../daemon/dist/index.js"}) {
    fs::path candidate = source / name;
    if (path_exists(candidate)) return canonical_or_as_written(candidate);
  }
  fs::path bundled = source / "resources/daemon-bundle.cjs";
  if (path_exists(bundled)) return bundled.string();
  return std::nullopt;
}

std::optional<std::string> find_node(const NodeProbes& probes) {
  // The fixed folders matter because an application started from the desktop gets a short PATH.
  for (const char* program : {"node", "/usr/local/bin/node", "/opt/homebrew/bin/node"}) {
    if (probes.runs_version(program)) return program;
  }
  if (auto output = probes.which_node()) {
    auto path = trim(*output);
    if (!path.empty()) return std::string(path);
  }
  return std::nullopt;
}

Result<void> spawn_daemon(std::optional<ChildProcess>& slot, const std::string& session_dir,
                          const std::optional<std::string>& resource_dir, const std::string& build_source_dir) {
  return spawn_daemon(slot, session_dir, resource_dir, build_source_dir, system_node_probes());
}

Result<DaemonCommand> find_daemon_command(const std::optional<std::string>& resource_dir,
                                          const std::string& build_source_dir, const NodeProbes& probes) {
  auto script = find_daemon_script(resource_dir, build_source_dir);
  if (!script) return fail("Cannot locate daemon-bundle.cjs. Ensure Node.js packages are built.");
  auto node = find_node(probes);
  if (!node) return fail("Node.js not found. Install Node.js 20+ to run the ZELK daemon.");
  return DaemonCommand{std::move(*node), std::move(*script)};
}

Result<void> start_daemon_command(std::optional<ChildProcess>& slot, const DaemonCommand& command,
                                  const std::string& session_dir) {
  auto child = ChildProcess::spawn(command.node, {command.script, session_dir});
  if (!child) return fail("Failed to spawn daemon: " + child.error());
  slot.reset();
  slot.emplace(std::move(*child));
  return {};
}

Result<void> spawn_daemon(std::optional<ChildProcess>& slot, const std::string& session_dir,
                          const std::optional<std::string>& resource_dir, const std::string& build_source_dir,
                          const NodeProbes& probes) {
  auto command = find_daemon_command(resource_dir, build_source_dir, probes);
  if (!command) return fail(command.error());
  return start_daemon_command(slot, *command, session_dir);
}

std::optional<std::string> resource_dir_of_executable() {
  std::error_code ec;
  auto exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return std::nullopt;
  return exe.parent_path().string();
}

}  // namespace zelk::daemon
