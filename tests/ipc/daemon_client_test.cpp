/*
 * Runs the IPC client against daemons staged by the tests and checks which result or error text
 * the caller gets back. Requests run as coroutines on a shared pool and reach, through a Unix
 * socket in a temporary folder, a server that passes the request line to a lambda, which picks the
 * reply. A reply meant to succeed must echo the id from that line, because the client compares
 * ids. Two tests set up a socket by hand instead: one streams without end from a thread, the other
 * listens as another user in a forked child. The request counter outlives a call, so ids are
 * compared by difference.
 */
#include "ipc/daemon_client.hpp"

#include "lib/json_write.hpp"

#include "support/async.hpp"
#include "support/scripted_server.hpp"
#include "support/temp_dir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/asio/experimental/awaitable_operators.hpp>

#include <atomic>
#include <functional>
#include <regex>
#include <thread>

namespace zelk::ipc {
namespace {

using nlohmann::json;
using testing::answer_with;
using testing::request_id;
using testing::run_on_pool;
using testing::ScriptedServer;
using testing::ServerAction;
using testing::TempDir;
using namespace std::chrono_literals;

// Blocks until the coroutine has finished on the pool, so tests read as plain calls. The 30 s
// default leaves ample room for a scripted reply; tests that depend on the time limit pass their
// own.
Result<json> request(const std::string& path, const std::string& method = "agent.list",
                     std::optional<json> params = std::nullopt, std::chrono::milliseconds limit = 30s) {
  return run_on_pool(ipc_request(path, method, std::move(params), limit));
}

// The counter value inside an id "req_<n>_<ms>".
std::uint64_t counter_of(const std::string& id) {
  // EXPECT_TRUE records a mismatch but lets the function go on. Without a match m[1] is empty and
  // std::stoull throws std::invalid_argument, so a malformed id cannot pass for a number. For
  // "req_12_1700" the result is 12.
  std::smatch m;
  std::regex shape("req_([0-9]+)_([0-9]+)");
  EXPECT_TRUE(std::regex_match(id, m, shape)) << id;
  return std::stoull(m[1]);
}

// ---- What the daemon answers, and what the caller sees ------------------------------------

struct AnswerCase {
  // Becomes the last part of the test's name, so it must be unique within the table and consist of
  // letters, digits and underscores.
  const char* name;
  // The bytes the daemon writes, given the request's id; nullopt: it closes without writing.
  std::function<std::optional<std::string>(const std::string& id)> answer;
  // The alternative held decides which outcome is demanded: json means success, std::string means
  // failure. A result that is itself text must be wrapped as json(...), as long_line does, or it
  // would be taken for an error text.
  std::variant<json, std::string> expected;  // the result, or the start of the error text
  // When false, only the start is compared, and the test also demands that something follows it.
  bool whole_error = true;                   // the error text must match in full
};

// Adds the quotes but escapes nothing, which is enough for ids of the form req_<n>_<ms>.
std::string with_id(const std::string& before_id, const std::string& id, const std::string& after) {
  return before_id + "\"" + id + "\"" + after;
}

// {"id":"<id>","result":"yyy..."} of exactly `length` bytes (never shorter than its frame).
std::string text_answer_of_length(const std::string& id, std::size_t length) {
  // The frame takes 21 bytes plus the id: with "req_0_1" (7 bytes) it is 28 long, so a length of
  // 30 puts "yy" in the result.
  std::string frame = R"({"id":")" + id + R"(","result":""})";
  // The position size() - 2 lies just before the closing quote of the empty result. The comparison
  // keeps the unsigned subtraction from wrapping when length is below the frame's size; then the
  // bare frame is returned.
  return frame.insert(frame.size() - 2, std::string(length > frame.size() ? length - frame.size() : 0, 'y'));
}
// The limit is spelled out here as text, while the cases build their lengths from
// kAnswerLineLimit, so the two have to be kept in step.
const char* const kTooLong = "Failed to read response: the answer is longer than 64 MiB";

class DaemonAnswers : public ::testing::TestWithParam<AnswerCase> {};

// Puts one scripted answer through both entry points of the client, first as parsed JSON and then
// as text, and requires the two to agree on success or failure.
TEST_P(DaemonAnswers, TurnIntoResultOrErrorText) {
  const AnswerCase& c = GetParam();
  TempDir tmp;
  // The bytes are built anew for the line received, so the second request below gets an answer
  // with its own id. Replaying the first bytes would end in an id mismatch.
  ScriptedServer server(tmp.path("d.sock"), [&](const std::string& line) {
    auto bytes = c.answer(request_id(line));
    return bytes ? ServerAction::answer(*bytes) : ServerAction::close();
  });
  auto got = request(server.path());
  if (auto* value = std::get_if<json>(&c.expected)) {
    ASSERT_TRUE(got.has_value()) << got.error();
    EXPECT_EQ(*got, *value);
  } else {
    ASSERT_FALSE(got.has_value()) << got->dump();
    const auto& text = std::get<std::string>(c.expected);
    if (c.whole_error) EXPECT_EQ(got.error(), text);
    else EXPECT_THAT(got.error(), ::testing::StartsWith(text));
    if (!c.whole_error) {
      EXPECT_GT(got.error().size(), text.size()) << "no cause given";
    }
  }
  // The same answer taken as text: the result as the one writer writes it, or the same error.
  auto written = run_on_pool(ipc_request_text(server.path(), "agent.list", std::nullopt, 30s));
  if (got) {
    ASSERT_TRUE(written.has_value()) << written.error();
    // The text is compared with the rewritten value, not with the bytes the daemon sent. For the
    // result {"a":1,"a":2} the parsed value holds only the last "a", so the text expected is that
    // of {"a":2}.
    EXPECT_EQ(*written, write_json(*got));
  } else {
    ASSERT_FALSE(written.has_value()) << *written;
    EXPECT_EQ(written.error(), got.error());
  }
}

// Captures by value because the returned closure is stored in an AnswerCase and called long after
// before and after have gone out of scope.
auto line = [](std::string before, std::string after) {
  return [=](const std::string& id) -> std::optional<std::string> { return with_id(before, id, after); };
};

// The rows fix how strict the client is about repeated members. A second id, result or error code
// in the answer is malformed, while a repeated unknown member is ignored and a repeat inside the
// result keeps the last value. An error of null counts as absent, and an absent result reads as
// null. For nesting, the answer object itself is one level, so 511 arrays inside it reach exactly
// 512.
INSTANTIATE_TEST_SUITE_P(
    Client, DaemonAnswers,
    ::testing::Values(
        AnswerCase{"plain_result",
                   line(R"({"id":)", R"(,"result":{"a":[1,2]}})"
                                     "\n"),
                   json{{"a", {1, 2}}}},
        AnswerCase{"eof_without_newline", line(R"({"id":)", R"(,"result":1})"), json(1)},
        AnswerCase{"white_space_around", line(R"(  {"id":)", " ,\"result\":1}  \r\n"), json(1)},
        AnswerCase{"second_line_ignored",
                   line(R"({"id":)", R"(,"result":1})"
                                     "\nnot json\n"),
                   json(1)},
        AnswerCase{"long_line", line(R"({"id":)", R"(,"result":")" + std::string(20000, 'y') + "\"}\n"),
                   json(std::string(20000, 'y'))},
        AnswerCase{"null_result",
                   line(R"({"id":)", R"(,"result":null})"
                                     "\n"),
                   json(nullptr)},
        AnswerCase{"absent_result", line(R"({"id":)", "}\n"), json(nullptr)},
        AnswerCase{"null_error_is_absent",
                   line(R"({"id":)", R"(,"result":2,"error":null})"
                                     "\n"),
                   json(2)},
        AnswerCase{"extra_members",
                   line(R"({"id":)", R"(,"result":1,"extra":true,"extra":false})"
                                     "\n"),
                   json(1)},
        AnswerCase{"repeat_inside_result_last_wins",
                   line(R"({"id":)", R"(,"result":{"a":1,"a":2}})"
                                     "\n"),
                   json{{"a", 2}}},
        AnswerCase{"error_wins",
                   line(R"({"id":)", R"(,"result":5,"error":{"code":"E","message":"nope"}})"
                                     "\n"),
                   std::string("nope")},
        AnswerCase{"error_extra_members",
                   line(R"({"id":)", R"(,"error":{"code":"E","message":" as is ","x":1}})"
                                     "\n"),
                   std::string(" as is ")},
        AnswerCase{"id_mismatch_before_error",
                   [](const std::string&) -> std::optional<std::string> {
                     // Carries a foreign id and a well-formed error at once, so the expected text
                     // shows that the id is checked before the error is reported.
                     return R"({"id":"req_other","error":{"code":"E","message":"nope"}})"
                            "\n";
                   },
                   std::string("Response ID mismatch")},
        AnswerCase{"close_without_answer", [](const std::string&) { return std::optional<std::string>(); },
                   std::string("Daemon closed connection")},
        AnswerCase{"empty_line", [](const std::string&) -> std::optional<std::string> { return "\n"; },
                   std::string("Malformed response: "), false},
        AnswerCase{"missing_code",
                   line(R"({"id":)", R"(,"error":{"message":"nope"}})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"missing_message",
                   line(R"({"id":)", R"(,"error":{"code":"E"}})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"code_not_text",
                   line(R"({"id":)", R"(,"error":{"code":1,"message":"m"}})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"repeated_result",
                   line(R"({"id":)", R"(,"result":1,"result":2})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"repeated_id",
                   line(R"({"id":)", R"(,"id":"x","result":1})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"repeated_error_code",
                   line(R"({"id":)", R"(,"error":{"code":"E","code":"F","message":"m"}})"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"trailing_characters",
                   line(R"({"id":)", R"(,"result":1} x)"
                                     "\n"),
                   std::string("Malformed response: "), false},
        AnswerCase{"not_an_object", [](const std::string&) -> std::optional<std::string> { return "[1]\n"; },
                   std::string("Malformed response: "), false},
        AnswerCase{"id_not_text",
                   [](const std::string&) -> std::
                                              optional<std::string> {
                                                // A number as id is a malformed answer, not an id
                                                // mismatch, so the kind of the member is checked
                                                // before its value is compared.
                                                return R"({"id":5})"
                                                       "\n";
                                              },
                   std::string("Malformed response: "), false},
        AnswerCase{"invalid_utf8", line(R"({"id":)", ",\"result\":\"\xff\"}\n"),
                   std::string("Failed to read response: "), false},
        // A result nested 100,000 deep (200 KB) is refused, not read into a value whose copy
        // or writing would overflow the stack; 511 levels inside the answer object are read.
        AnswerCase{"result_too_deep",
                   line(R"({"id":)", R"(,"result":)" + std::string(100000, '[') + std::string(100000, ']') + "}\n"),
                   std::string("Malformed response: nesting deeper than 512 levels at byte "), false},
        AnswerCase{"error_too_deep",
                   line(R"({"id":)", R"(,"error":{"code":"E","message":"m","data":)" + std::string(60000, '[') + "}\n"),
                   std::string("Malformed response: nesting deeper than 512 levels at byte "), false},
        AnswerCase{"deepest_result_read",
                   line(R"({"id":)", R"(,"result":)" + std::string(511, '[') + std::string(511, ']') + "}\n"),
                   json::parse(std::string(511, '[') + std::string(511, ']'))},
        // One byte past the longest answer line read (its newline not counted), with and
        // without its newline.
        AnswerCase{"line_past_the_limit",
                   [](const std::string& id)
                       -> std::optional<std::string> { return text_answer_of_length(id, kAnswerLineLimit + 1) + "\n"; },
                   std::string(kTooLong)},
        AnswerCase{"line_past_the_limit_then_eof",
                   [](const std::string& id)
                       -> std::optional<std::string> { return text_answer_of_length(id, kAnswerLineLimit + 1); },
                   std::string(kTooLong)}),
    [](const auto& info) { return std::string(info.param.name); });

// The accepting side of the limit: the line is exactly kAnswerLineLimit bytes, with the newline on
// top. The table above holds the refused length, one byte more.
TEST(IpcRequest, AnswerLineOfTheLongestLengthIsRead) {
  TempDir tmp;
  ScriptedServer server(tmp.path("d.sock"), [](const std::string& l) {
    return ServerAction::answer(text_answer_of_length(request_id(l), kAnswerLineLimit) + "\n");
  });
  auto got = request(server.path());
  ASSERT_TRUE(got.has_value()) << got.error();
  const std::string id = request_id(server.requests().at(0));
  // A requested length of 0 yields the bare frame, so the difference is the number of filler
  // bytes. The recorded id is needed because the frame grows with it.
  EXPECT_EQ(got->get_ref<const std::string&>().size(), kAnswerLineLimit - text_answer_of_length(id, 0).size());
}

// A daemon that streams without a newline: the request fails once the line passes the limit
// and the connection is closed, so the daemon's writes fail soon after, long before its time-out.
TEST(IpcRequest, EndlessAnswerLineFailsAndClosesTheConnection) {
  TempDir tmp;
  const std::string path = tmp.path("d.sock");
  // A hand-made listener is used because this test has to count the bytes sent and notice when
  // sending fails.
  int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // std::string::copy writes no terminator. The zeroed addr and the byte held back by the - 1
  // provide it.
  path.copy(addr.sun_path, sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Listening starts before the thread does, so the client can connect even if accept has not been
  // reached yet; the connection waits in the backlog.
  ASSERT_EQ(::listen(listener, 1), 0);
  // Atomic because the daemon thread writes both values while the test thread polls and reads
  // them.
  std::atomic<std::size_t> sent{0};
  std::atomic<bool> closed{false};
  std::thread daemon([&] {
    int conn = ::accept(listener, nullptr, nullptr);
    if (conn < 0) return;
    char c;
    // Takes in the whole request line first, so the stream starts as an answer to a complete
    // request.
    while (::read(conn, &c, 1) == 1 && c != '\n') {
    }
    const std::string chunk(65536, 'x');
    // Leaves the id's string open, so what follows is one unfinished line and the client can stop
    // only because of its length.
    const std::string start = R"({"id":")";
    // Without MSG_NOSIGNAL, sending to a connection closed by the client would raise SIGPIPE and
    // kill the test process; with it, send returns -1.
    if (::send(conn, start.data(), start.size(), MSG_NOSIGNAL) < 0) return (void)::close(conn);
    while (true) {
      ssize_t n = ::send(conn, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      if (n <= 0) break;
      // A send may take less than the chunk, so the bytes accepted are counted rather than the
      // chunk size.
      sent += static_cast<std::size_t>(n);
    }
    closed = true;
    ::close(conn);
  });
  auto got = request(path, "agent.list", std::nullopt, 20s);
  ASSERT_FALSE(got.has_value());
  // Tells the length limit apart from the 20 s time limit, which would give a "timed out" text.
  EXPECT_EQ(got.error(), kTooLong);
  EXPECT_TRUE(testing::wait_until([&] { return closed.load(); }, 10s)) << "the connection stayed open";
  EXPECT_GT(sent.load(), kAnswerLineLimit);
  // The daemon can send more than the client reads, because the socket buffers take bytes too. The
  // 16 MiB of slack covers that: with a limit of 64 MiB the count must stay below 80 MiB.
  EXPECT_LT(sent.load(), kAnswerLineLimit + (std::size_t{16} << 20)) << "read on past the limit";
  // The thread refers to locals of this function, so it has to end before they go.
  daemon.join();
  ::close(listener);
}

// ---- The request line ---------------------------------------------------------------------

TEST(EncodeRequest, CompactFixedOrderSortedParamsOneNewline) {
  // No params and null params are different requests: std::nullopt leaves the member out, while
  // json(nullptr) writes "params":null.
  EXPECT_EQ(encode_request("req_0_1", "agent.list", std::nullopt), R"({"id":"req_0_1","method":"agent.list"})"
                                                                   "\n");
  EXPECT_EQ(encode_request("req_0_1", "pause", json(nullptr)), R"({"id":"req_0_1","method":"pause","params":null})"
                                                               "\n");
  // Keys are out of order at three depths and must come out sorted, while the array keeps its
  // order. The string holds a quote, a backslash and a newline, which are escaped again; é stays
  // as raw UTF-8. An escaped newline matters because a raw one would end the request line early.
  json params = json::parse(R"({"z":"\"q\\ \n é","b":1,"a":{"d":[3,{"y":1,"x":2}],"c":2}})");
  EXPECT_EQ(encode_request("req_1_2", "channel.query", params),
            "{\"id\":\"req_1_2\",\"method\":\"channel.query\",\"params\":"
            "{\"a\":{\"c\":2,\"d\":[3,{\"x\":2,\"y\":1}]},\"b\":1,\"z\":\"\\\"q\\\\ \\n é\"}}\n");
}

// What reaches the daemon, byte for byte, and the shape of the id.
TEST(IpcRequest, WritesOneRequestLinePerConnection) {
  TempDir tmp;
  ScriptedServer server(tmp.path("d.sock"), [](const std::string& l) {
    return ServerAction::answer(answer_with(l, {{"result", true}}));
  });
  ASSERT_TRUE(request(server.path(), "channel.query", json{{"limit", 50}}));
  ASSERT_TRUE(request(server.path(), "agent.list"));
  auto lines = server.requests();
  ASSERT_EQ(lines.size(), 2u);
  auto first = request_id(lines[0]);
  auto second = request_id(lines[1]);
  // The id holds a counter and a time, so it is taken from the recorded line and the rest is
  // compared around it.
  EXPECT_EQ(lines[0], R"({"id":")" + first +
                          R"(","method":"channel.query","params":{"limit":50}})"
                          "\n");
  EXPECT_EQ(lines[1], R"({"id":")" + second +
                          R"(","method":"agent.list"})"
                          "\n");
  // Only the step between the two is fixed, as earlier tests in the same process may already have
  // used up counter values.
  EXPECT_EQ(counter_of(second), counter_of(first) + 1);
}

TEST(IpcRequest, NeverAnsweringDaemonTimesOutWithMethodName) {
  TempDir tmp;
  ScriptedServer server(tmp.path("d.sock"), [](const std::string&) { return ServerAction::never(); });
  // The server takes the request but stays silent, so the 100ms limit is what ends the call.
  auto got = request(server.path(), "agent.list", std::nullopt, 100ms);
  ASSERT_FALSE(got);
  EXPECT_EQ(got.error(), "Request agent.list timed out");
}

// Connections that fail take no counter value; the next that connects takes it.
TEST(IpcRequest, FailedConnectionsLeaveTheCounterAlone) {
  TempDir tmp;
  ScriptedServer server(tmp.path("d.sock"), [](const std::string& l) {
    return ServerAction::answer(answer_with(l, {{"result", 1}}));
  });
  // The path is root, a slash and the filler. With a root of 20 characters the filler is 104 - 20
  // - 1 = 83, and 20 + 1 + 83 = 104; the assertion below confirms the sum.
  const std::string too_long = tmp.path(std::string(104 - tmp.root().size() - 1, 'x'));
  ASSERT_EQ(too_long.size(), 104u);
  // A live server at the overlong path means that the refusal must come from the client's own
  // length check and not from a missing socket.
  ScriptedServer long_server(too_long, [](const std::string& l) {  // the platform itself allows it
    return ServerAction::answer(answer_with(l, {{"result", 1}}));
  });

  ASSERT_TRUE(request(server.path()));
  // The third path has a NUL after the name of the running server. Cut off at the NUL it would
  // reach that server, so it must be refused as a whole. std::string(1, '\0') is needed because
  // appending the literal "\0" adds nothing.
  for (const std::string& bad : {tmp.path("missing.sock"), too_long, server.path() + std::string(1, '\0') + "x"}) {
    auto got = request(bad);
    ASSERT_FALSE(got);
    EXPECT_THAT(got.error(), ::testing::StartsWith("Cannot connect to daemon: "));
    EXPECT_GT(got.error().size(), std::string("Cannot connect to daemon: ").size());
  }
  EXPECT_TRUE(long_server.requests().empty());
  ASSERT_TRUE(request(server.path()));
  auto lines = server.requests();
  ASSERT_EQ(lines.size(), 2u);
  // Three failed attempts lie between these two requests, yet the step is 1. The count of two
  // lines also shows that the path with the NUL did not reach this server.
  EXPECT_EQ(counter_of(request_id(lines[1])), counter_of(request_id(lines[0])) + 1);

  // Dropping one filler character gives 103, the longest path accepted, so both sides of the
  // boundary are covered.
  const std::string just_fits = too_long.substr(0, 103);
  ScriptedServer fitting(just_fits, [](const std::string& l) {
    return ServerAction::answer(answer_with(l, {{"result", 1}}));
  });
  EXPECT_EQ(request(just_fits), json(1));
}

// The poller's pattern: many requests at once, each on its own connection with its own id.
TEST(IpcRequest, ConcurrentRequestsEachGetTheirOwnAnswer) {
  using namespace boost::asio::experimental::awaitable_operators;
  TempDir tmp;
  ScriptedServer server(tmp.path("d.sock"), [](const std::string& l) {
    // Echoes the method as the result, so a caller that got another request's answer would see the
    // wrong name.
    return ServerAction::answer(answer_with(l, {{"result", json::parse(l)["method"]}}));
  });
  // The path is a by-value parameter, so the coroutine frame owns its copy across suspensions.
  auto both = run_on_pool([](std::string path) -> boost::asio::awaitable<bool> {
    // The && operator runs both requests side by side and resumes when both are done, giving their
    // results as a pair in the order written.
    auto requests = ipc_request(path, "a.one", std::nullopt) && ipc_request(path, "b.two", std::nullopt);
    auto [a, b] = co_await std::move(requests);
    co_return a == json("a.one") && b == json("b.two");
  }(server.path()));
  EXPECT_TRUE(both);
  std::vector<std::future<Result<json>>> pending;
  for (int i = 0; i < 23; ++i) {
    // Spawns the whole batch before the first get() below, so the requests can overlap; waiting
    // inside this loop would run them one by one.
    pending.push_back(boost::asio::co_spawn(testing::test_pool(),
                                            ipc_request(server.path(), "m." + std::to_string(i), std::nullopt),
                                            boost::asio::use_future));
  }
  for (int i = 0; i < 23; ++i) EXPECT_EQ(pending[i].get(), json("m." + std::to_string(i)));
}

// A socket at the path that another user listens on is refused before anything is sent.
TEST(IpcRequest, RefusesSocketOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
  TempDir tmp;
  const std::string path = tmp.path("foreign.sock");
  // Tells the parent when the child is listening; connecting earlier could fail for the wrong
  // reason.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {  // only async-signal-safe calls from here on
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Copies by hand to stay within what a forked child may call. The zeroed addr supplies the
    // terminator.
    for (std::size_t i = 0; i < path.size(); ++i) addr.sun_path[i] = path[i];
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::_exit(1);
    // The group changes first, because after giving up root the process may no longer change it.
    // Both changes come before listen, since Linux reports a listener's credentials as they were
    // at the listen call; listening as root would make the socket look like the parent's own.
    if (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0) ::_exit(1);
    if (::listen(fd, 8) != 0) ::_exit(1);
    char ok = 1;
    if (::write(ready[1], &ok, 1) != 1) ::_exit(1);
    // Stays alive to keep the socket listening until the parent kills it.
    for (;;) ::pause();
  }
  ::close(ready[1]);
  // The parent has closed its write end, so if the child exits early the read returns 0 and the
  // assertion fails instead of hanging.
  char ok = 0;
  ASSERT_EQ(::read(ready[0], &ok, 1), 1);
  ::close(ready[0]);
  auto got = request(path);
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  // Checked after the child is killed and reaped, so a failure here leaves no process behind.
  ASSERT_FALSE(got);
  EXPECT_THAT(got.error(), ::testing::StartsWith("Cannot connect to daemon: "));
  // The prefix is shared with other connection failures, such as a missing socket, so this part
  // shows that the owner was the reason.
  EXPECT_THAT(got.error(), ::testing::HasSubstr("another user"));
}

}  // namespace
}  // namespace zelk::ipc
