#include "commands/credential_store.hpp"

#include "commands/common/fixture.hpp"
#include "onboarding/golden.hpp"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace zelk::commands {
namespace {

using common::Json;
using common::Uuid;
using common::testing::kStart;
using common::testing::mode_of;
using common::testing::read_file;
using common::testing::ScratchHome;

namespace fs = std::filesystem;
using namespace testing;
using onboarding::testing::replace_all;

struct Store : ScratchHome {
  std::string session = scratch.path("project");
  std::string global_file = home + "/.zelk/credentials.env";
  std::string session_file = session + "/.zelk/credentials.env";

  Result<Json> upsert(const std::string& body) { return upsert_credential_on(seams, session, Json::parse(body)); }
  Result<Json> remove(const std::string& body) { return remove_credential_on(seams, session, Json::parse(body)); }
  Json list() { return list_credentials_on(seams, session); }
};

TEST(CredentialFile, ReadsLinesAsStored) {
  Store store;
  write_file(store.global_file,
             "# comment\r\n\r\n=nameless\r\nno equals\r\n   KEY=a=b   \r\nEMPTY=\r\nA = b\r\nKEY2=first\nKEY2=second");
  CredentialMap map = read_credentials(store.global_file);
  EXPECT_EQ(map, (CredentialMap{{"A ", " b"}, {"EMPTY", ""}, {"KEY", "a=b"}, {"KEY2", "second"}}));
  EXPECT_EQ(read_credentials(store.scratch.path("missing")), CredentialMap{});
  // Blank values and comments are not written back; names and values stay as held.
  EXPECT_EQ(credentials_text(map), "A = b\nKEY=a=b\nKEY2=second\n");
  EXPECT_EQ(credentials_text({{"ONLY", "  "}}), "");
}

TEST(CredentialFile, MaskAtTheEdges) {
  EXPECT_EQ(mask_secret(""), "••••");
  EXPECT_EQ(mask_secret("0123456789"), "••••");             // 10 bytes
  EXPECT_EQ(mask_secret("0123456789a"), "012345...789a");   // 11 bytes: one hidden
  EXPECT_EQ(mask_secret("0123456789ab"), "012345...89ab");  // 12 bytes: two hidden
  EXPECT_EQ(mask_secret("sk-ant-0123456789"), "sk-ant...6789");
  EXPECT_EQ(mask_secret("12345é67890"), "••••");     // the cut at 6 would split é
  EXPECT_EQ(mask_secret("12345678é123"), "••••");    // so would the cut before the tail
  EXPECT_EQ(mask_secret("ééé-ééé-éé"), "ééé...éé");  // 18 bytes, cuts on boundaries
}

struct UpsertRow {
  const char* why;
  const char* body;  // "" for none
  const char* error;
};

TEST(CredentialRoutes, UpsertChecksInOrder) {
  const UpsertRow rows[] = {
      {"no body", "", "Missing request body"},
      {"null body", "null", "Missing request body"},
      {"array body", "[]", "Missing request body"},
      {"empty object", "{}", "envVar is required"},
      {"envVar a number beats a good env_var", R"({"envVar": 5, "env_var": "OK", "value": "v"})", "envVar is required"},
      {"envVar null", R"({"envVar": null, "value": "v"})", "envVar is required"},
      {"value before name rule", R"({"envVar": "bad-name"})", "Credential value is required"},
      {"blank value", R"({"envVar": "K", "value": " \t "})", "Credential value is required"},
      {"value a number", R"({"envVar": "K", "value": 7})", "Credential value is required"},
      {"line break inside", R"({"envVar": "K", "value": " a\nb "})", "Credential value must be a single line"},
      {"carriage return inside", R"({"envVar": "K", "value": "a\rb"})", "Credential value must be a single line"},
      {"lower case name", R"({"envVar": "key", "value": "v"})", "Invalid env var"},
      {"empty name", R"({"envVar": "", "value": "v"})", "Invalid env var"},
      {"name with NUL", R"({"envVar": "K\u0000", "value": "v"})", "Invalid env var"},
  };
  for (const auto& row : rows) {
    Store store;
    std::optional<Json> body;
    if (*row.body) body = Json::parse(row.body);
    auto reply = upsert_credential_on(store.seams, store.session, body);
    ASSERT_FALSE(reply.has_value()) << row.why;
    EXPECT_EQ(reply.error(), row.error) << row.why;
    EXPECT_FALSE(fs::exists(store.session_file)) << row.why;
    EXPECT_FALSE(fs::exists(store.global_file)) << row.why;
  }
}

TEST(CredentialRoutes, UpsertStoresTrimmedInBothFilesAndLists) {
  Store store;
  auto saved =
      store.upsert(R"({"framework": "claude", "env_var": "ANTHROPIC_API_KEY", "value": "  sk-ant-0123456789 "})");
  ASSERT_TRUE(saved.has_value()) << saved.error();
  EXPECT_EQ(*saved, Json::parse(R"({"ok": true, "maskedKey": "sk-ant...6789"})"));
  EXPECT_EQ(read_file(store.session_file), "ANTHROPIC_API_KEY=sk-ant-0123456789\n");
  EXPECT_EQ(read_file(store.global_file), "ANTHROPIC_API_KEY=sk-ant-0123456789\n");
  EXPECT_EQ(mode_of(store.session_file), 0600u);
  EXPECT_EQ(mode_of(store.global_file), 0600u);
  EXPECT_EQ(mode_of(store.home + "/.zelk/credentials-meta.json"), 0600u);

  ASSERT_TRUE(store.upsert(R"({"framework": "claude", "envVar": "SECOND", "value": "0123456789"})").has_value());
  EXPECT_EQ(store.list(), Json::parse(R"({"frameworks": ["claude"],
      "credentials": {"ANTHROPIC_API_KEY": "sk-ant...6789", "SECOND": "••••"}})"));
  EXPECT_EQ(Json::parse(read_file(store.session + "/.zelk/session-meta.json"))["frameworks"],
            Json::parse(R"(["claude"])"));

  // Without a framework both lists stay as they are.
  ASSERT_TRUE(store.upsert(R"({"envVar": "THIRD", "value": "x"})").has_value());
  EXPECT_EQ(store.list()["frameworks"], Json::parse(R"(["claude"])"));

  // Remove drops the name from both files and the framework from both lists.
  ASSERT_EQ(*store.remove(R"({"framework": "claude", "envVar": "SECOND"})"), Json::parse(R"({"ok": true})"));
  EXPECT_EQ(read_file(store.session_file), "ANTHROPIC_API_KEY=sk-ant-0123456789\nTHIRD=x\n");
  EXPECT_EQ(read_file(store.global_file), "ANTHROPIC_API_KEY=sk-ant-0123456789\nTHIRD=x\n");
  EXPECT_EQ(store.list()["frameworks"], Json::array());
  EXPECT_EQ(mode_of(store.global_file), 0600u);
  // Removing a name that is not stored still succeeds; the remove checks its name too.
  EXPECT_TRUE(store.remove(R"({"envVar": "NEVER"})").has_value());
  EXPECT_EQ(store.remove(R"({"envVar": "bad"})").error(), "Invalid env var");
  EXPECT_EQ(store.remove(R"({"value": "x"})").error(), "envVar is required");
}

TEST(CredentialRoutes, ListMergesSessionOverGlobal) {
  Store store;
  write_file(store.global_file, "SHARED=global-value-123\nGLOBAL=g\n");
  write_file(store.session_file, "SHARED=session-value-456\n");
  write_file(store.home + "/.zelk/credentials-meta.json", R"({"frameworks": ["a", 5, "b", "a"]})");
  write_file(store.session + "/.zelk/session-meta.json", R"({"frameworks": ["b", "c"], "projectName": "P"})");
  EXPECT_EQ(store.list(), Json::parse(R"({"frameworks": ["a", "b", "c"],
      "credentials": {"GLOBAL": "••••", "SHARED": "sessio...-456"}})"));
  // The session metadata keeps its other members when its list changes.
  ASSERT_TRUE(store.upsert(R"({"framework": "d", "envVar": "K", "value": "v"})").has_value());
  Json meta = Json::parse(read_file(store.session + "/.zelk/session-meta.json"));
  EXPECT_EQ(meta["projectName"], "P");
  EXPECT_EQ(meta["frameworks"], Json::parse(R"(["b", "c", "d"])"));
}

// A link at a credential file's place is replaced by a file of our own; its target stays.
TEST(CredentialRoutes, WritesDoNotFollowLinks) {
  Store store;
  write_file(store.scratch.path("elsewhere"), "UNTOUCHED=1\n");
  ::chmod(store.scratch.path("elsewhere").c_str(), 0644);
  fs::create_directories(store.home + "/.zelk");
  fs::create_symlink(store.scratch.path("elsewhere"), store.global_file);
  ASSERT_TRUE(store.upsert(R"({"envVar": "K", "value": "v"})").has_value());
  EXPECT_FALSE(fs::is_symlink(store.global_file));
  EXPECT_EQ(mode_of(store.global_file), 0600u);
  EXPECT_EQ(read_file(store.scratch.path("elsewhere")), "UNTOUCHED=1\n");
  EXPECT_EQ(mode_of(store.scratch.path("elsewhere")), 0644u);
}

// A file the store cannot read back stops an upsert or a remove with its path, and no file
// of the store is changed: the keys it holds are never silently dropped.
TEST(CredentialRoutes, UnreadableFilesAreRefusedAndLeftAsTheyAre) {
  struct Row {
    const char* why;
    const char* relative;
    const char* content;  // none: a list nested 600 deep
    const char* error;    // @P@ is the file's path
  };
  const Row rows[] = {
      {"global credentials not UTF-8", "home/.zelk/credentials.env", "OLD=\xff\n",
       "Failed to write credentials: @P@ cannot be read as text; fix or remove it"},
      {"session credentials not UTF-8", "project/.zelk/credentials.env", "A=1\nB=\xc3\n",
       "Failed to write credentials: @P@ cannot be read as text; fix or remove it"},
      {"credentials-meta not JSON", "home/.zelk/credentials-meta.json", "not json",
       "Failed to write credentials metadata: @P@ cannot be read as a JSON object; fix or remove it"},
      {"credentials-meta nested too deep", "home/.zelk/credentials-meta.json", nullptr,
       "Failed to write credentials metadata: @P@ cannot be read as a JSON object; fix or remove it"},
      {"session-meta an array", "project/.zelk/session-meta.json", "[1, 2]",
       "Failed to write session metadata: @P@ cannot be read as a JSON object; fix or remove it"},
  };
  const std::string deep = "{\"frameworks\":" + std::string(600, '[') + std::string(600, ']') + "}";
  for (const auto& row : rows) {
    for (const char* body :
         {R"({"framework": "f", "envVar": "NEW", "value": "v"})", R"({"framework": "f", "envVar": "A"})"}) {
      SCOPED_TRACE(std::string(row.why) + " / " + body);
      Store store;
      const std::map<std::string, std::string> before = {
          {"home/.zelk/credentials.env", "A=global\n"},
          {"project/.zelk/credentials.env", "A=session\n"},
          {"home/.zelk/credentials-meta.json", R"({"frameworks": ["g"]})"},
          {"project/.zelk/session-meta.json", R"({"frameworks": ["s"], "projectName": "P"})"},
      };
      std::map<std::string, std::string> stored = before;
      stored[row.relative] = row.content ? row.content : deep;
      for (const auto& [relative, text] : stored) write_file(store.scratch.path(relative), text);
      Json request = Json::parse(body);
      auto answer = request.contains("value") ? store.upsert(body) : store.remove(body);
      ASSERT_FALSE(answer.has_value());
      EXPECT_EQ(answer.error(), replace_all(row.error, "@P@", store.scratch.path(row.relative)));
      for (const auto& [relative, text] : stored) EXPECT_EQ(read_file(store.scratch.path(relative)), text) << relative;
      for (const auto& folder : {store.home + "/.zelk", store.session + "/.zelk"})
        for (const auto& entry : fs::directory_iterator(folder))
          EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
  }
  // The metadata lists are read only when a framework changes: without one the keys are
  // stored although a list could not be read.
  Store store;
  write_file(store.home + "/.zelk/credentials-meta.json", "not json");
  ASSERT_TRUE(store.upsert(R"({"envVar": "NEW", "value": "v"})").has_value());
  EXPECT_EQ(read_file(store.global_file), "NEW=v\n");
  EXPECT_EQ(read_file(store.home + "/.zelk/credentials-meta.json"), "not json");
}

// Upserts from several threads at once: every name and framework survives.
TEST(CredentialRoutes, ConcurrentUpsertsLoseNothing) {
  Store store;
  store.seams.clock = [] { return kStart; };  // the fixed world's clock is not thread-safe
  store.seams.random = [] { return Uuid{}; };
  std::vector<std::thread> threads;
  for (int i = 0; i < 12; ++i)
    threads.emplace_back([&store, i] {
      std::string body = R"({"framework": "f)" + std::to_string(i) + R"(", "envVar": "KEY_)" + std::to_string(i) +
                         R"(", "value": "value-)" + std::to_string(i) + R"("})";
      EXPECT_TRUE(store.upsert(body).has_value());
    });
  for (auto& thread : threads) thread.join();
  Json listed = store.list();
  EXPECT_EQ(listed["credentials"].size(), 12u);
  EXPECT_EQ(listed["frameworks"].size(), 12u);
  EXPECT_EQ(read_credentials(store.session_file).size(), 12u);
}

TEST(CredentialPaths, ZelkHomeMovesTheGlobalFiles) {
  Store store;
  EXPECT_EQ(global_credentials_path(store.seams), store.home + "/.zelk/credentials.env");
  store.world->env["ZELK_HOME"] = "/keys";
  EXPECT_EQ(global_credentials_path(store.seams), "/keys/credentials.env");
  EXPECT_EQ(credentials_meta_path(store.seams), "/keys/credentials-meta.json");
  store.world->env["ZELK_HOME"] = "";
  EXPECT_EQ(global_credentials_path(store.seams), "credentials.env");
  store.world->env["ZELK_HOME"] = "\xff";  // not valid UTF-8: as if unset
  EXPECT_EQ(global_credentials_path(store.seams), store.home + "/.zelk/credentials.env");
  store.world->env.clear();
  store.world->user_home = std::nullopt;
  EXPECT_EQ(global_credentials_path(store.seams), "./.zelk/credentials.env");
}

TEST(CredentialPaths, WriteErrors) {
  Store store;
  write_file(store.scratch.path("file"), "x");
  EXPECT_EQ(write_credentials(store.seams, store.scratch.path("file/credentials.env"), {}).error(),
            "Failed to create credentials directory: File exists");
  fs::create_directories(store.scratch.path("dir/credentials.env/inner"));
  EXPECT_EQ(write_credentials(store.seams, store.scratch.path("dir/credentials.env"), {{"K", "v"}}).error(),
            "Failed to write credentials: Is a directory");
  // A folder where the session file goes is reported, not moved away.
  fs::create_directories(store.session_file + "/kept");
  EXPECT_EQ(store.upsert(R"({"envVar": "K", "value": "v"})").error(), "Failed to write credentials: Is a directory");
  EXPECT_TRUE(fs::exists(store.session_file + "/kept"));
  fs::remove_all(store.session + "/.zelk");
  write_file(store.session + "/.zelk", "x");
  EXPECT_EQ(store.upsert(R"({"framework": "f", "envVar": "K", "value": "v"})").error(),
            "Failed to create credentials directory: File exists");
}

}  // namespace
}  // namespace zelk::commands
