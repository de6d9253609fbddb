#include "commands/credential_store.hpp"
#include "commands/onboarding/session_meta.hpp"
#include "commands/project_list.hpp"
#include "commands/status.hpp"

#include "commands/common/fixture.hpp"
#include "onboarding/golden.hpp"
#include "support/stuck_reader.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zelk::commands {
namespace {

using common::Json;
using common::testing::ScratchHome;

namespace fs = std::filesystem;
using namespace testing;
using onboarding::read_session_meta;
using onboarding::testing::replace_all;
using zelk::testing::make_fifo;
using zelk::testing::returns_without_a_writer;

struct Machine : ScratchHome {
  std::string session = scratch.path("project");
  Machine() {
    write_file(session + "/zelk.yaml", "session:\n");
    write_file(home + "/.zelk/sessions.json",
               Json::array({Json{{"path", session}, {"created", "2026-01-01T00:00:00Z"}}}).dump());
  }
};

// Every reader of the store's files answers as if a FIFO in a file's place held nothing,
// at once: none waits for a writer.
TEST(StoreFiles, AFifoInAFilesPlaceReadsAsNoFile) {
  for (const char* relative :
       {"home/.zelk/credentials.env", "project/.zelk/credentials.env", "home/.zelk/credentials-meta.json",
        "project/.zelk/session-meta.json", "home/.zelk/sessions.json"}) {
    SCOPED_TRACE(relative);
    Machine m;
    const std::string fifo = m.scratch.path(relative);
    fs::remove(fifo);
    make_fifo(fifo);
    Json credentials, status, projects;
    std::optional<Json> meta;
    ASSERT_TRUE(returns_without_a_writer({fifo}, [&] {
      credentials = list_credentials_on(m.seams, m.session);
      meta = read_session_meta(m.session);
      status = zelk::commands::status_of(m.session);
      projects = list_sessions_on(m.seams, m.session).value_or(Json());
    }));
    EXPECT_EQ(credentials, Json::parse(R"({"credentials": {}, "frameworks": []})"));
    EXPECT_FALSE(meta.has_value());
    EXPECT_EQ(status["frameworks"], Json::array());
    ASSERT_EQ(projects["projects"].size(), 1u);
    EXPECT_EQ(projects["projects"][0]["sessionPath"], m.session);
  }
}

// A store file past the reader's limit is refused by a rewrite with its path and left as it
// is: it is never read as if it held nothing and replaced.
TEST(StoreFiles, AFilePastTheLimitIsRefusedAndKept) {
  struct Row {
    const char* relative;
    const char* error;  // @P@ is the file's path
  };
  const Row rows[] = {
      {"home/.zelk/credentials.env", "Failed to write credentials: @P@ is larger than 16 MiB; fix or remove it"},
      {"project/.zelk/credentials.env", "Failed to write credentials: @P@ is larger than 16 MiB; fix or remove it"},
      {"home/.zelk/credentials-meta.json",
       "Failed to write credentials metadata: @P@ is larger than 16 MiB; fix or remove it"},
      {"project/.zelk/session-meta.json",
       "Failed to write session metadata: @P@ is larger than 16 MiB; fix or remove it"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.relative);
    Machine m;
    const std::string path = m.scratch.path(row.relative);
    fs::create_directories(fs::path(path).parent_path());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{17} << 20), 0);  // NUL bytes: text, were it read whole
    ::close(fd);
    auto answer =
        upsert_credential_on(m.seams, m.session, Json::parse(R"({"framework": "f", "envVar": "K", "value": "v"})"));
    ASSERT_FALSE(answer.has_value());
    EXPECT_EQ(answer.error(), replace_all(row.error, "@P@", path));
    EXPECT_EQ(fs::file_size(path), std::uintmax_t{17} << 20);
  }
}

}  // namespace
}  // namespace zelk::commands
