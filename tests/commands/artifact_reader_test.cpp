#include "commands/artifact_reader.hpp"
#include "commands/command_harness.hpp"
#include "commands/common/fixture.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace zelk::testing {
namespace {

namespace fs = std::filesystem;

// A session with artifacts, a link that stays inside, links that lead out, a FIFO.
class ArtifactSession {
 public:
  ArtifactSession() {
    const std::filesystem::path root = dir.path();
    write_file(root / "zelk.yaml", "secret: yes\n");
    write_file(root / "artifacts" / "notes.md", "# Notes\n");
    write_file(root / "artifacts" / "notes.MD", "upper");
    write_file(root / "artifacts" / "sub" / "plan.txt", "plan");
    write_file(root / "artifacts" / "latin1.txt", "caf\xe9");
    write_file(root / "outside.md", "outside");
    fs::create_symlink("sub/plan.txt", root / "artifacts" / "inner-link.md");
    fs::create_symlink("../outside.md", root / "artifacts" / "out-link.md");
    fs::create_symlink(root / "outside.md", root / "artifacts" / "abs-link.md");
    fs::create_symlink(root / "artifacts" / "sub" / "plan.txt", root / "artifacts" / "abs-inner-link.md");
    fs::create_symlink("..", root / "artifacts" / "up");
    ::mkfifo((root / "artifacts" / "pipe.md").c_str(), 0600);
  }
  TempDir dir;
};

struct ArtifactCase {
  const char* why;
  Json body;             // null: no body
  std::string expected;  // the whole answer as JSON, or the error text (prefix when ending in ": ")
};
void PrintTo(const ArtifactCase& c, std::ostream* os) { *os << c.why; }

// Seams whose home (and ZELK_HOME, when given) are folders of the test's own.
common::Seams home_at(const std::string& home, std::optional<std::string> zelk_home = std::nullopt) {
  auto world = std::make_shared<common::testing::FixedWorld>();
  world->env["HOME"] = home;
  if (zelk_home) world->env["ZELK_HOME"] = *zelk_home;
  return common::testing::fixed_seams(world);
}

Result<Json> read(const std::string& session, const Json& body) {
  return commands::read_artifact_in(home_at(session + "/no-home"), session,
                                    body.is_null() ? commands::RequestBody() : commands::RequestBody(body));
}

void check(const ArtifactCase& c, const Result<Json>& answer) {
  if (answer) {
    EXPECT_EQ(answer->dump(), c.expected);
  } else if (c.expected.ends_with(": ")) {
    EXPECT_TRUE(answer.error().starts_with(c.expected)) << answer.error();
    EXPECT_GT(answer.error().size(), c.expected.size()) << "cause missing";
  } else {
    EXPECT_EQ(answer.error(), c.expected);
  }
}

class ReadArtifact : public ::testing::TestWithParam<ArtifactCase> {};

TEST_P(ReadArtifact, AnswersOrRefuses) {
  ArtifactSession session;
  check(GetParam(), read(session.dir.root(), GetParam().body));
}

const char* kOutside = "Artifact path is outside the session artifacts directory";
const char* kRequired = "Artifact path is required";
const std::string kNotes =
    R"({"content":"# Notes\n","contentType":"markdown","name":"notes.md","path":"artifacts/notes.md"})";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadArtifact,
    ::testing::Values(
        ArtifactCase{"plain", {{"path", "artifacts/notes.md"}}, kNotes},
        ArtifactCase{"one_slash", {{"path", "/artifacts/notes.md"}}, kNotes},
        ArtifactCase{"two_slashes", {{"path", "//artifacts/notes.md"}}, kNotes},
        // Slashes after the folder's name are steps inside it, never the start of an absolute path.
        ArtifactCase{
            "slash_after_folder",
            {{"path", "artifacts//notes.md"}},
            R"({"content":"# Notes\n","contentType":"markdown","name":"notes.md","path":"artifacts//notes.md"})"},
        ArtifactCase{"slashes_after_folder",
                     {{"path", "/artifacts///sub//plan.txt"}},
                     R"({"content":"plan","contentType":"text","name":"plan.txt","path":"artifacts///sub//plan.txt"})"},
        ArtifactCase{"absolute_after_folder",
                     {{"path", "artifacts//etc/passwd"}},
                     "Artifact not found: No such file or directory"},
        ArtifactCase{"folder_itself_two_slashes", {{"path", "artifacts//"}}, "Failed to read artifact: "},
        ArtifactCase{"upper_md",
                     {{"path", "artifacts/notes.MD"}},
                     R"({"content":"upper","contentType":"text","name":"notes.MD","path":"artifacts/notes.MD"})"},
        ArtifactCase{"subfolder",
                     {{"path", "artifacts/sub/plan.txt"}},
                     R"({"content":"plan","contentType":"text","name":"plan.txt","path":"artifacts/sub/plan.txt"})"},
        ArtifactCase{
            "dotdot_inside",
            {{"path", "artifacts/sub/../notes.md"}},
            R"({"content":"# Notes\n","contentType":"markdown","name":"notes.md","path":"artifacts/sub/../notes.md"})"},
        ArtifactCase{"link_inside",
                     {{"path", "artifacts/inner-link.md"}},
                     R"({"content":"plan","contentType":"text","name":"plan.txt","path":"artifacts/inner-link.md"})"},
        ArtifactCase{
            "absolute_link_inside",
            {{"path", "artifacts/abs-inner-link.md"}},
            R"({"content":"plan","contentType":"text","name":"plan.txt","path":"artifacts/abs-inner-link.md"})"},
        ArtifactCase{"dotdot_out", {{"path", "artifacts/../zelk.yaml"}}, kOutside},
        ArtifactCase{"link_out", {{"path", "artifacts/out-link.md"}}, kOutside},
        ArtifactCase{"absolute_link_out", {{"path", "artifacts/abs-link.md"}}, kOutside},
        ArtifactCase{"folder_link_out", {{"path", "artifacts/up/zelk.yaml"}}, kOutside},
        ArtifactCase{"missing", {{"path", "artifacts/missing.md"}}, "Artifact not found: "},
        ArtifactCase{"folder_itself", {{"path", "artifacts/"}}, "Failed to read artifact: "},
        ArtifactCase{"fifo", {{"path", "artifacts/pipe.md"}}, "Failed to read artifact: not a regular file"},
        ArtifactCase{"not_utf8", {{"path", "artifacts/latin1.txt"}}, "Failed to read artifact: "},
        ArtifactCase{"nul", {{"path", std::string("artifacts/notes.md\0.txt", 23)}}, "Artifact not found: "},
        ArtifactCase{"absolute", {{"path", "/etc/passwd"}}, kRequired},
        ArtifactCase{"singular", {{"path", "artifact/x.md"}}, kRequired},
        ArtifactCase{"capital", {{"path", "Artifacts/x.md"}}, kRequired},
        ArtifactCase{"short", {{"path", "artifacts"}}, kRequired}, ArtifactCase{"number", {{"path", 5}}, kRequired},
        ArtifactCase{"no_member", Json::object(), kRequired}, ArtifactCase{"no_body", nullptr, kRequired}),
    [](const auto& info) { return std::string(info.param.why); });

// The artifacts folder itself a link: to the root, to the session folder, or out of it, the
// folder is refused whatever the path names; to a folder inside the session it is served.
TEST(ReadArtifact, LinkedArtifactsFolderMustStayInsideTheSession) {
  struct Row {
    const char* why;
    std::function<fs::path(const fs::path& root)> target;
    std::string path;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"root", [](const fs::path&) { return fs::path("/"); }, "artifacts/etc/hostname", kOutside},
      {"root_missing_file", [](const fs::path&) { return fs::path("/"); }, "artifacts/no-such-file", kOutside},
      {"session_itself", [](const fs::path&) { return fs::path("."); }, "artifacts/zelk.yaml", kOutside},
      {"outside_folder", [](const fs::path& root) { return root.parent_path() / "elsewhere"; }, "artifacts/notes.md",
       kOutside},
      {"inside_folder", [](const fs::path&) { return fs::path("kept/artifacts"); }, "artifacts/notes.md",
       R"({"content":"kept","contentType":"markdown","name":"notes.md","path":"artifacts/notes.md"})"},
  };
  for (const auto& row : rows) {
    TempDir scratch;
    const fs::path root = fs::path(scratch.root()) / "session";
    write_file(root / "zelk.yaml", "secret: yes\n");
    write_file(root / "kept" / "artifacts" / "notes.md", "kept");
    write_file(fs::path(scratch.root()) / "elsewhere" / "notes.md", "elsewhere");
    fs::create_symlink(row.target(root), root / "artifacts");
    auto answer = read(root.string(), Json{{"path", row.path}});
    if (row.expected.starts_with("{")) {
      ASSERT_TRUE(answer.has_value()) << row.why << ": " << answer.error();
      EXPECT_EQ(answer->dump(), row.expected) << row.why;
    } else {
      ASSERT_FALSE(answer.has_value()) << row.why;
      EXPECT_EQ(answer.error(), row.expected) << row.why;
    }
  }
}

// The keys are never shown: not through an artifacts folder that leads into the session's
// own folder, not through a hard link to a credential file of the session or of the home.
TEST(ReadArtifact, NeverShowsTheSessionsOwnFolderOrACredentialFile) {
  struct Row {
    const char* why;
    std::function<void(const fs::path& root, const fs::path& session)> arrange;
    std::string path;
  };
  const auto link_folder = [](const fs::path& to) {
    return [to](const fs::path&, const fs::path& session) {
      fs::remove(session / "artifacts" / "notes.md");
      fs::remove(session / "artifacts");
      fs::create_symlink(to, session / "artifacts");
    };
  };
  const auto hard_link = [](const char* to) {
    return [to](const fs::path& root, const fs::path& session) {
      fs::create_hard_link(root / to, session / "artifacts" / "x.txt");
    };
  };
  const std::vector<Row> rows = {
      {"folder_linked_to_the_sessions_own", link_folder(".zelk"), "artifacts/credentials.env"},
      {"anything_in_the_sessions_own", link_folder(".zelk"), "artifacts/session-meta.json"},
      {"the_sessions_own_folder_itself", link_folder(".zelk"), "artifacts/"},
      {"folder_linked_into_the_sessions_own", link_folder(".zelk/acp"), "artifacts/events.jsonl"},
      {"the_sessions_own_folder_a_link_too",
       [](const fs::path&, const fs::path& session) {
         fs::rename(session / ".zelk", session / "hidden");
         fs::create_symlink("hidden", session / ".zelk");
         fs::remove_all(session / "artifacts");
         fs::create_symlink("hidden", session / "artifacts");
       },
       "artifacts/agent-tokens"},
      {"hard_link_to_the_sessions_keys", hard_link("session/.zelk/credentials.env"), "artifacts/x.txt"},
      {"hard_link_to_the_homes_keys", hard_link("home/.zelk/credentials.env"), "artifacts/x.txt"},
      {"hard_link_to_the_homes_list", hard_link("home/.zelk/credentials-meta.json"), "artifacts/x.txt"},
      {"hard_link_to_the_keys_under_zelk_home", hard_link("zelk-home/credentials.env"), "artifacts/x.txt"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    TempDir scratch;
    const fs::path root = scratch.root();
    const fs::path session = root / "session";
    write_file(session / "artifacts" / "notes.md", "# Notes\n");
    write_file(session / ".zelk" / "credentials.env", "SESSION_KEY=s3cret\n");
    write_file(session / ".zelk" / "session-meta.json", "{}");
    write_file(session / ".zelk" / "agent-tokens", "token");
    write_file(session / ".zelk" / "acp" / "events.jsonl", "");
    write_file(root / "home" / ".zelk" / "credentials.env", "HOME_KEY=s3cret\n");
    write_file(root / "home" / ".zelk" / "credentials-meta.json", R"({"frameworks": []})");
    write_file(root / "zelk-home" / "credentials.env", "ZELK_HOME_KEY=s3cret\n");
    row.arrange(root, session);
    const bool zelk_home = std::string(row.why).find("zelk_home") != std::string::npos;
    auto seams =
        home_at((root / "home").string(), zelk_home ? std::optional((root / "zelk-home").string()) : std::nullopt);
    auto answer = commands::read_artifact_in(seams, session.string(), Json{{"path", row.path}});
    if (answer) ADD_FAILURE() << "served " << answer->dump();
    else EXPECT_EQ(answer.error(), kOutside);
  }
}

// The home folder as the session (the first start's fallback): its keys beside the artifacts
// folder are refused through a hard link, the artifacts themselves still served.
TEST(ReadArtifact, HomeFolderAsTheSession) {
  TempDir scratch;
  const fs::path home = fs::path(scratch.root()) / "home";
  const fs::path session = home / ".zelk";
  write_file(session / "credentials.env", "HOME_KEY=s3cret\n");
  write_file(session / "artifacts" / "notes.md", "# Notes\n");
  fs::create_hard_link(session / "credentials.env", session / "artifacts" / "keys.txt");
  auto seams = home_at(home.string());
  auto keys = commands::read_artifact_in(seams, session.string(), Json{{"path", "artifacts/keys.txt"}});
  ASSERT_FALSE(keys.has_value()) << keys->dump();
  EXPECT_EQ(keys.error(), kOutside);
  auto notes = commands::read_artifact_in(seams, session.string(), Json{{"path", "artifacts/notes.md"}});
  ASSERT_TRUE(notes.has_value()) << notes.error();
  EXPECT_EQ(notes->dump(), kNotes);
}

// A file past the limit is refused before it is read (a sparse file costs no disk); one at
// the limit is served whole.
TEST(ReadArtifact, FilesPastTheSizeLimitAreRefusedUnread) {
  ArtifactSession session;
  const fs::path folder = fs::path(session.dir.root()) / "artifacts";
  std::ofstream(folder / "at-limit.txt").close();
  fs::resize_file(folder / "at-limit.txt", commands::kArtifactLimit);
  std::ofstream(folder / "past-limit.txt").close();
  fs::resize_file(folder / "past-limit.txt", commands::kArtifactLimit + 1);
  std::ofstream(folder / "sparse-2g.txt").close();
  fs::resize_file(folder / "sparse-2g.txt", std::uintmax_t{2} << 30);

  for (const char* name : {"artifacts/past-limit.txt", "artifacts/sparse-2g.txt"}) {
    auto answer = read(session.dir.root(), Json{{"path", name}});
    if (answer) ADD_FAILURE() << "served " << name;
    else EXPECT_EQ(answer.error(), "Failed to read artifact: the file is larger than the 64 MiB limit") << name;
  }
  auto whole = read(session.dir.root(), Json{{"path", "artifacts/at-limit.txt"}});
  ASSERT_TRUE(whole.has_value()) << whole.error();
  EXPECT_EQ((*whole)["content"].get_ref<const std::string&>().size(), commands::kArtifactLimit);
}

TEST(ReadArtifact, SessionWithoutArtifactsFolder) {
  TempDir session;
  auto answer = read(session.root(), Json{{"path", "artifacts/notes.md"}});
  ASSERT_FALSE(answer.has_value());
  EXPECT_TRUE(answer.error().starts_with("Artifacts directory not available: ")) << answer.error();
}

// A plain file where the folder should be: the folder's name resolves, the file below it not.
TEST(ReadArtifact, PlainFileNamedArtifacts) {
  TempDir session;
  session.write("artifacts", "not a folder\n");
  for (const char* path : {"artifacts/notes.md", "artifacts/", "artifacts//x"}) {
    auto answer = read(session.root(), Json{{"path", path}});
    ASSERT_FALSE(answer.has_value()) << path;
    EXPECT_EQ(answer.error(), "Artifact not found: Not a directory") << path;
  }
}

TEST(ReadArtifact, RouteReadsFromTheCurrentSession) {
  ArtifactSession session;
  TestApp t(session.dir.root());
  auto answer = t.invoke("api_call", Json{{"route", "artifacts/get"}, {"body", {{"path", "artifacts/notes.md"}}}});
  ASSERT_TRUE(answer.has_value()) << answer.error();
  EXPECT_EQ(answer->dump(), kNotes);
}

}  // namespace
}  // namespace zelk::testing
