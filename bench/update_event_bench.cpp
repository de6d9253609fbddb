// The native cycle of the update event at three sizes of project: x1 (50 agents, 500 live
// messages, the other lists at the sizes the daemon caps them to), x10 (500 agents, 5,000
// messages) and x100 (5,000 agents, 50,000 messages; the stress run: it must finish, it has no
// goal). A small native daemon on its own thread answers every request at once with answers
// written beforehand; its own CPU is left out.
//
// For each size, in the same run against the same daemon, the two in turn, three rounds:
//   poller  one cycle as the application runs it, up to the page: the 23 requests and every
//           agent's gate on the poller's thread, the payload written, handed to the main
//           thread, the script written there and run by the web process of a blank page on the
//           application's engine (its listener does nothing: the page's own work is the page
//           benchmarks'); then the two-second pause, counted from the emission as the
//           application counts it, before the next cycle (the period: from a cycle's start to
//           the end of its pause);
//   floor   the same requests from a plain client (blocking sockets, the 23 at once through
//           poll(2), then the gates one after another), the answers only read off the socket.
// Printed: the time to the page and the CPU per cycle (this process and the web engine's
// processes), the period between cycle starts, and the poller's CPU over the floor's.
// Goal: at most 2x the floor at x1 and x10. Under no display it runs itself under xvfb-run.
#include "bench/support/blank_view.hpp"
#include "bench/support/rounds.hpp"
#include "broadcast/poller.hpp"
#include "config/app_config.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"
#include "lib/timings.hpp"
#include "shell/logic/bridge_protocol.hpp"
#include "tests/commands/command_harness.hpp"

#include <gtk/gtk.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/deferred.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/local/stream_protocol.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>

#include <pthread.h>

#include <dirent.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <thread>

namespace {

namespace asio = boost::asio;
using zelk::Result;
using zelk::broadcast::Json;
using Clock = std::chrono::steady_clock;

struct Size {
  const char* name;
  int agents;
  int messages;
};

std::string text(const char* base, int i) { return std::string(base) + " " + std::to_string(i); }

Json agent(int i) {
  return {{"agent_id", "agent_" + std::to_string(1000 + i)},
          {"name", text("Agent", i)},
          {"role", "engineer"},
          {"role_code", "[E" + std::to_string(i) + "]"},
          {"status", "active"},
          {"health", 90.5 - (i % 100) * 0.1},
          {"harness", "claude"},
          {"current_task",
           {{"id", "task_" + std::to_string(i)}, {"summary", text("Ship the billing export for region", i)}}}};
}

Json live_message(int i) {
  return {{"id", "msg_" + std::to_string(100000 + i)},
          {"type", "agent_message"},
          {"fromName", text("Agent", i % 50)},
          {"fromRole", "[E" + std::to_string(i % 50) + "]"},
          {"fromFramework", "claude"},
          {"content", text("Finished the review of the migration plan; two questions left for the owner about the "
                           "cut-over window and the rollback",
                           i)},
          {"at", "2026-01-31T09:05:00Z"},
          {"agentId", "agent_" + std::to_string(1000 + i % 50)}};
}

Json record(int i) {
  return {{"id", "rec_" + std::to_string(i)},
          {"summary", text("A line of the project's record", i)},
          {"state", "in_progress"},
          {"at", "2026-01-31T09:05:00Z"},
          {"by", "[COS]"}};
}

Json list_of(int n, Json (*make)(int)) {
  Json list = Json::array();
  for (int i = 0; i < n; ++i) list.push_back(make(i));
  return list;
}

// Each method's result, written once.
std::map<std::string, std::string> answers_for(const Size& size) {
  std::map<std::string, std::string> answers;
  for (const auto& request : zelk::broadcast::poll_requests()) {
    std::string method(request.method);
    Json result = {{"summary", "ok"}, {"value", 1}};
    if (method == "agent.list" || method == "persona.list" || method == "live.agents_status" || method == "drift.sweep")
      result = list_of(size.agents, agent);
    else if (method == "live.recent") result = list_of(size.messages, live_message);
    else if (method == "channel.query" || method == "audit.query_sentences" || method == "task.list")
      result = list_of(50, record);
    else if (method == "decision.list" || method == "lockout.list" || method == "bench.list" ||
             method == "acp.assumptions" || method == "skills.list")
      result = list_of(10, record);
    else if (method == "session.config") result = {{"ulvek", {{"enabled", true}}}};
    else if (method == "notification.unread_count") result = {{"count", 3}};
    answers[method] = result.dump();
  }
  answers["gate.get"] = Json{{"open", true}, {"reason", "within policy"}}.dump();
  return answers;
}

// Answers each connection's request line from the written answers, on a thread of its own.
class FakeDaemon {
 public:
  FakeDaemon(const std::string& socket_path, std::map<std::string, std::string> answers)
      : answers_(std::move(answers)), acceptor_(io_) {
    std::filesystem::create_directories(std::filesystem::path(socket_path).parent_path());
    std::filesystem::remove(socket_path);
    asio::local::stream_protocol::endpoint endpoint(socket_path);
    acceptor_.open(endpoint.protocol());
    acceptor_.bind(endpoint);
    acceptor_.listen(512);
    asio::co_spawn(io_, accept_loop(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
  }
  ~FakeDaemon() {
    io_.stop();
    thread_.join();
  }
  std::chrono::nanoseconds cpu_time() {
    clockid_t clock;
    timespec ts{};
    if (pthread_getcpuclockid(thread_.native_handle(), &clock) != 0 || clock_gettime(clock, &ts) != 0) return {};
    return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
  }
  std::size_t bytes_per_cycle(int agents) const {
    std::size_t total = 0;
    for (const auto& request : zelk::broadcast::poll_requests())
      total += answers_.at(std::string(request.method)).size();
    return total + agents * answers_.at("gate.get").size();
  }

 private:
  asio::awaitable<void> accept_loop() {
    for (;;) {
      auto accepting = acceptor_.async_accept(asio::use_awaitable);
      auto socket = co_await std::move(accepting);
      asio::co_spawn(io_, serve(std::move(socket)), asio::detached);
    }
  }

  std::string answer_line(const std::string& request_line) const {
    auto request = zelk::read_json(request_line);
    std::string id = request ? request->value("id", "") : "";
    std::string method = request ? request->value("method", "") : "";
    auto answer = answers_.find(method);
    std::string line = R"({"id":")" + id + R"(","result":)";
    line += answer == answers_.end() ? "null" : answer->second;
    line += "}\n";
    return line;
  }

  asio::awaitable<void> serve(asio::local::stream_protocol::socket socket) {
    asio::streambuf buffer;
    auto reading = asio::async_read_until(socket, buffer, '\n', asio::use_awaitable);
    std::size_t n = co_await std::move(reading);
    std::string request(asio::buffers_begin(buffer.data()), asio::buffers_begin(buffer.data()) + n);
    const std::string line = answer_line(request);
    auto writing = asio::async_write(socket, asio::buffer(line), asio::use_awaitable);
    co_await std::move(writing);
  }

  std::map<std::string, std::string> answers_;
  asio::io_context io_;
  asio::local::stream_protocol::acceptor acceptor_;
  std::thread thread_;
};

// One connection of the plain client: its socket, the request line and what was read so far.
struct PlainExchange {
  int fd = -1;
  std::string request;
  std::size_t written = 0;
  bool done = false;
};

int plain_connect(const std::string& socket_path) {
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    fd = -1;
  }
  return fd;
}

std::string plain_request(int id, std::string_view method, const std::string& params) {
  std::string line = "{\"id\":\"" + std::to_string(id) + "\",\"method\":\"" + std::string(method) + "\"";
  if (!params.empty()) line += ",\"params\":" + params;
  return line + "}\n";
}

// Reads off `fd` until the answer's line feed; the bytes read.
std::size_t plain_read(int fd, std::vector<char>& buffer, bool& done) {
  std::size_t total = 0;
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n <= 0) {
      done = true;
      return total;
    }
    total += static_cast<std::size_t>(n);
    if (std::memchr(buffer.data(), '\n', static_cast<std::size_t>(n))) {
      done = true;
      return total;
    }
    pollfd one{fd, POLLIN, 0};
    if (::poll(&one, 1, 0) <= 0) return total;
  }
}

// The floor's cycle: the 23 at once, then the gates one after another; the bytes read.
std::size_t plain_cycle(const std::string& socket_path, const std::vector<std::string>& ids) {
  std::vector<char> buffer(1 << 16);
  std::size_t bytes = 0;
  std::vector<PlainExchange> fixed;
  int id = 0;
  for (const auto& request : zelk::broadcast::poll_requests())
    fixed.push_back(
        {plain_connect(socket_path),
         plain_request(++id, request.method,
                       request.sends_limit ? "{\"limit\":" + std::to_string(zelk::broadcast::kListLimit) + "}" : "")});
  for (auto& e : fixed) {
    if (e.fd < 0 || ::write(e.fd, e.request.data(), e.request.size()) != static_cast<ssize_t>(e.request.size()))
      e.done = true;
  }
  for (;;) {
    std::vector<pollfd> waiting;
    for (auto& e : fixed)
      if (!e.done) waiting.push_back({e.fd, POLLIN, 0});
    if (waiting.empty()) break;
    if (::poll(waiting.data(), waiting.size(), 30000) <= 0) break;
    for (auto& w : waiting) {
      if (!(w.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      for (auto& e : fixed)
        if (e.fd == w.fd) bytes += plain_read(e.fd, buffer, e.done);
    }
  }
  for (auto& e : fixed)
    if (e.fd >= 0) ::close(e.fd);
  for (const auto& agent : ids) {
    int fd = plain_connect(socket_path);
    if (fd < 0) continue;
    const std::string line = plain_request(++id, "gate.get", "{\"agent_id\":\"" + agent + "\"}");
    bool done = false;
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()))
      while (!done) bytes += plain_read(fd, buffer, done);
    ::close(fd);
  }
  return bytes;
}

std::chrono::nanoseconds process_cpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

// The CPU time of every thread of the processes this one started (the web engine's), from
// their scheduler statistics (nanoseconds).
std::chrono::nanoseconds children_cpu() {
  const std::string me = std::to_string(::getpid());
  std::int64_t total = 0;
  DIR* proc = ::opendir("/proc");
  if (!proc) return {};
  while (dirent* entry = ::readdir(proc)) {
    const std::string pid = entry->d_name;
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    std::getline(stat, line);
    auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    std::string state, parent;
    rest >> state >> parent;
    if (parent != me) continue;
    DIR* tasks = ::opendir(("/proc/" + pid + "/task").c_str());
    if (!tasks) continue;
    while (dirent* task = ::readdir(tasks)) {
      if (task->d_name[0] == '.') continue;
      std::ifstream sched("/proc/" + pid + "/task/" + task->d_name + "/schedstat");
      std::int64_t on_cpu = 0;
      if (sched >> on_cpu) total += on_cpu;
    }
    ::closedir(tasks);
  }
  ::closedir(proc);
  return std::chrono::nanoseconds(total);
}

double ms(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The page: a blank view on the application's engine in a window of the application's size.
struct Page {
  WebKitWebView* view = nullptr;
  std::string script;
  std::uint64_t pushes = 0;
};

struct Delivery {
  Page* page;
  std::string payload;
  std::promise<void> ran;
};

void ran_in_page(GObject* view, GAsyncResult* result, gpointer data) {
  auto* delivery = static_cast<Delivery*>(data);
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (error) {
    std::fprintf(stderr, "update_event_bench: the page did not take the update: %s\n", error->message);
    g_error_free(error);
  }
  if (value) g_object_unref(value);
  delivery->ran.set_value();
}

// On the main thread, as the application's bridge delivers an emitted update.
gboolean deliver(gpointer data) {
  auto* delivery = static_cast<Delivery*>(data);
  Page& page = *delivery->page;
  zelk::shell::logic::write_event_script_text(page.script, zelk::bench::kBlankListener, zelk::broadcast::kUpdateEvent,
                                              ++page.pushes, delivery->payload);
  webkit_web_view_evaluate_javascript(page.view, page.script.c_str(), static_cast<gssize>(page.script.size()), nullptr,
                                      nullptr, nullptr, ran_in_page, delivery);
  return G_SOURCE_REMOVE;
}

struct Peer {
  const char* name;
  std::vector<double> to_page{}, cpu{}, engine_cpu{}, period{};
};

void report(const Size& size, Page& page, int rounds) {
  zelk::testing::TempDir session;
  const std::string socket_path = zelk::ipc::socket_path_for(session.root());
  FakeDaemon daemon(socket_path, answers_for(size));
  // The application's pool, the poller on its own thread as it runs in the application.
  zelk::testing::TestApp t(session.root(), std::max(2u, std::thread::hardware_concurrency()));
  std::vector<std::string> ids;
  for (int i = 0; i < size.agents; ++i) ids.push_back("agent_" + std::to_string(1000 + i));
  const std::size_t total = zelk::broadcast::kPollCount + ids.size();
  const auto pause = zelk::Timings{}.poll_period;

  std::size_t script_bytes = 0;
  std::vector<Peer> peers{{"poller"}, {"floor"}};
  auto cycle = [&](Peer& peer) {
    const bool poller = std::string_view(peer.name) == "poller";
    // The engine's reading walks the whole of /proc (milliseconds on a busy machine): it is
    // taken before this process's, so neither peer is charged for the measurement itself.
    auto engine0 = children_cpu();
    auto cpu0 = process_cpu();
    auto daemon0 = daemon.cpu_time();
    const auto start = Clock::now();
    if (poller) {
      Delivery delivery{&page, t.run(zelk::broadcast::snapshot_text(t.app)), {}};
      auto ran = delivery.ran.get_future();
      g_main_context_invoke(nullptr, deliver, &delivery);
      const auto emitted = Clock::now();
      ran.wait();
      script_bytes = page.script.size();
      peer.to_page.push_back(ms(Clock::now() - start));
      peer.cpu.push_back(ms((process_cpu() - cpu0) - (daemon.cpu_time() - daemon0)));
      peer.engine_cpu.push_back(ms(children_cpu() - engine0));
      // The application's pause, counted from the emission: the next cycle would start at its
      // end (the floor's turn comes after it, and is not counted in the period).
      std::this_thread::sleep_until(emitted + pause);
      peer.period.push_back(ms(Clock::now() - start));
    } else {
      plain_cycle(socket_path, ids);
      peer.to_page.push_back(ms(Clock::now() - start));
      peer.cpu.push_back(ms((process_cpu() - cpu0) - (daemon.cpu_time() - daemon0)));
      peer.engine_cpu.push_back(0);
    }
  };
  // One cycle of each to start from warm caches, as a running application does.
  for (auto& peer : peers) cycle(peer);
  for (auto& peer : peers) peer = Peer{peer.name};
  zelk::bench::interleaved(peers, rounds, cycle);

  using zelk::bench::figure;
  using zelk::bench::median;
  std::printf("%s: %d agents, %d live messages, %zu requests, %.1f MB of answers, script %.1f MB (%d rounds):\n",
              size.name, size.agents, size.messages, total, daemon.bytes_per_cycle(size.agents) / 1e6,
              script_bytes / 1e6, rounds);
  // A figure in ms, or "not measured".
  auto in_ms = [](std::optional<double> value, int digits = 2) {
    return value ? figure(value, digits) + " ms" : figure(value);
  };
  std::printf("  %-8s %16s %16s %16s %16s %16s\n", "", "to the page", "CPU here", "CPU web engine", "CPU together",
              "period");
  std::optional<double> together[2];
  for (std::size_t i = 0; i < peers.size(); ++i) {
    const auto& p = peers[i];
    std::vector<double> sum;
    for (std::size_t k = 0; k < p.cpu.size(); ++k) sum.push_back(p.cpu[k] + p.engine_cpu[k]);
    together[i] = median(sum);
    std::printf("  %-8s %16s %16s %16s %16s %16s\n", p.name, in_ms(median(p.to_page)).c_str(),
                in_ms(median(p.cpu)).c_str(), in_ms(median(p.engine_cpu)).c_str(), in_ms(together[i]).c_str(),
                i == 0 ? in_ms(median(p.period), 0).c_str() : "-");
  }
  const auto times = zelk::bench::ratio(together[0], together[1]);
  const bool goal = std::string_view(size.name) != "x100";
  const char* verdict = !goal                  ? " (stress run, no goal)"
                        : times && *times <= 2 ? " (goal at most 2x: met)"
                                               : " (goal at most 2x: NOT met)";
  // The page must take the update in as a script run in the web view: the engine's share alone
  // sets how near the floor the cycle can come, whatever the native side costs.
  const auto engine_alone = zelk::bench::ratio(median(peers[0].engine_cpu), together[1]);
  std::printf("  the web engine's CPU alone / floor: %s\n",
              engine_alone ? (figure(engine_alone) + "x").c_str() : figure(engine_alone).c_str());
  std::printf("  poller up to the page / floor: %s CPU%s; period %s beside the %lld ms pause\n",
              times ? (figure(times) + "x").c_str() : figure(times).c_str(), verdict,
              in_ms(median(peers[0].period), 0).c_str(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(pause).count()));
}

// Under no display, the same program again under a virtual one.
int under_xvfb(int argc, char** argv) {
  std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                          const_cast<char*>("-screen 0 1600x1000x24")};
  for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  ::setenv("ZELK_BENCH_UNDER_XVFB", "1", 1);
  ::execvp("xvfb-run", args.data());
  std::fputs("update_event_bench: no display and no xvfb-run; skipped\n", stderr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("ZELK_BENCH_UNDER_XVFB")) return under_xvfb(argc, argv);
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fputs("update_event_bench: cannot open a display; skipped\n", stderr);
    return 0;
  }
  // `quick`: one round at the smallest size, for a smoke run.
  const bool quick = argc > 1 && std::string_view(argv[1]) == "quick";
  const auto window_config = zelk::config::app_config().windows.front();
  Page page;
  page.view = zelk::bench::new_blank_view();
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), window_config.size.width, window_config.size.height);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(page.view));
  gtk_widget_show_all(window);
  // The page has registered its listener once loaded.
  struct Loaded {
    std::promise<void> promise;
    bool told = false;
  } loaded;
  auto page_loaded = loaded.promise.get_future();
  g_signal_connect(page.view, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                     auto* loaded = static_cast<Loaded*>(data);
                     if (event != WEBKIT_LOAD_FINISHED || loaded->told) return;
                     loaded->told = true;
                     loaded->promise.set_value();
                   }),
                   &loaded);
  // The measurements run beside the main loop, which delivers each update as the application's does.
  std::thread measuring([&] {
    page_loaded.wait();
    std::printf("load average %s at the start\n", zelk::bench::load_average().c_str());
    const Size sizes[] = {{"x1", 50, 500}, {"x10", 500, 5000}, {"x100", 5000, 50000}};
    for (const auto& size : sizes) {
      report(size, page, quick ? 1 : zelk::bench::kRounds);
      if (quick) break;
    }
    std::printf("load average %s at the end\n", zelk::bench::load_average().c_str());
    std::fflush(stdout);
    g_idle_add(
        [](gpointer) -> gboolean {
          gtk_main_quit();
          return G_SOURCE_REMOVE;
        },
        nullptr);
  });
  gtk_main();
  measuring.join();
  return 0;
}
