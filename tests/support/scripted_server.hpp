#pragma once
// Test support: a daemon stand-in inside the test process. It listens on a Unix socket and,
// for every connection, reads one request line (up to its newline or the end of the stream),
// records it, and does what the script returns for it:
//   ServerAction::answer(bytes)  writes the bytes as they are, then closes;
//   ServerAction::answer_after(bytes, delay)  the same once the delay has passed (other
//                                connections are served meanwhile);
//   ServerAction::close()        closes without writing;
//   ServerAction::never()        writes nothing and keeps the connection open until the
//                                client closes it or the server goes.
// Connections are served concurrently on the server's own thread.
//
//   ScriptedServer server(tmp.path("d.sock"), [](const std::string& request) {
//     return ServerAction::answer(R"({"id":")" + request_id(request) + R"(","result":1})" "\n");
//   });
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelk::testing {

struct ServerAction {
  enum class Kind { answer, close, never };
  Kind kind = Kind::close;
  std::string bytes;
  std::chrono::milliseconds delay{0};

  static ServerAction answer(std::string bytes) { return {Kind::answer, std::move(bytes)}; }
  static ServerAction answer_after(std::string bytes, std::chrono::milliseconds delay) {
    return {Kind::answer, std::move(bytes), delay};
  }
  static ServerAction close() { return {Kind::close, {}}; }
  static ServerAction never() { return {Kind::never, {}}; }
};

// One request as the server saw it: when its line had been read, and when the server began
// to answer it (or to close it without an answer, or to hold it open for never()). A client
// that waits for each answer before sending the next request never has a request received
// before the last one was answered.
struct Exchange {
  std::string request;
  std::chrono::steady_clock::time_point received;
  std::chrono::steady_clock::time_point answered;
};

// The most exchanges of the list that were under way at one time.
std::size_t most_at_once(const std::vector<Exchange>& exchanges);

using Script = std::function<ServerAction(const std::string& request_line)>;

class ScriptedServer {
 public:
  ScriptedServer(std::string socket_path, Script script);
  ~ScriptedServer();  // stops serving, drops open connections, removes the socket file
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  const std::string& path() const;
  // The request lines received so far, each as read (newline included when there was one).
  std::vector<std::string> requests() const;
  // The requests answered (or closed) so far, in the order they were received.
  std::vector<Exchange> exchanges() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The "id" member of a request line; empty when the line is not such an object.
std::string request_id(const std::string& request_line);

// An answer line for `request_line` with the given members besides its id, e.g.
// answer_with(request, {{"result", 1}}).
std::string answer_with(const std::string& request_line, nlohmann::json members);

}  // namespace zelk::testing
