/*
 * Checks how the project list is put together from three sources: the register in the home folder,
 * each project's own session metadata, and the folder itself. Each test lays out real folders and
 * files in a scratch home, calls list_sessions_on with the fixture's seams, and compares the JSON
 * that comes back. Time also comes from the fixture and moves on between calls, so the number and
 * order of listing calls in a test affect the expected timestamps.
 */
#include "commands/project_list.hpp"

#include "commands/common/fixture.hpp"
#include "commands/common/ids.hpp"

#include <gtest/gtest.h>

namespace zelk::commands {
namespace {

using common::Json;
using common::sha256_hex;
using common::testing::read_file;
using common::testing::ScratchHome;

namespace fs = std::filesystem;
using namespace testing;

// The register is written exactly as given, so tests can put malformed records in it. An empty
// meta leaves the metadata file out altogether, which is a different case from a file that does
// not parse.
struct Machine : ScratchHome {
  std::string project(const std::string& name, const std::string& meta) {
    std::string path = scratch.path(name);
    write_file(path + "/zelk.yaml", "session:\n");
    if (!meta.empty()) write_file(path + "/.zelk/session-meta.json", meta);
    return path;
  }
  void sessions(const Json& records) { write_file(home + "/.zelk/sessions.json", records.dump()); }
};

Json names_of(const Json& list) {
  Json names = Json::array();
  for (const auto& project : list["projects"]) names.push_back(project["name"]);
  return names;
}

TEST(ProjectList, RegisterFixture) {
  Machine m;
  // Both this name and the register's are blank, so the folder name is used. The metadata's
  // createdAt wins over the register's 2026-01-01.
  std::string alpha = m.project("Alpha", R"({"projectName": "   ", "createdAt": "2026-01-05T00:00:00Z",
                                             "projectDescription": "first", "leadership": "ceo"})");
  std::string beta = m.project("beta", R"({"projectName": "Beta Works", "leadership": "Mesh"})");
  // Metadata that does not parse counts as absent: name and created time come from the register,
  // and the topology is captain.
  std::string gamma = m.project("gamma", "not json");
  // Fields are judged one by one: the numeric createdAt and projectName are passed over, while
  // leadership still gives department.
  std::string delta = m.project("delta", R"({"createdAt": 5, "leadership": "department", "projectName": 7})");
  std::string lost = m.scratch.path("lost");  // registered, but its zelk.yaml is gone
  // The folder exists, so only the missing zelk.yaml can keep it off the list.
  fs::create_directories(lost);
  // The expected team size of 3 is one, two and the symlink to a folder; _shared and the plain
  // file do not count.
  fs::create_directories(alpha + "/roles/one");
  fs::create_directories(alpha + "/roles/two");
  fs::create_directories(alpha + "/roles/_shared");
  write_file(alpha + "/roles/plain-file", "x");
  fs::create_symlink(alpha + "/roles/one", alpha + "/roles/linked");

  // Records that are no object or have no text path are skipped. Were beta's second record used,
  // its December date would move beta to the top.
  m.sessions(Json::array({
      Json{{"path", beta}, {"created", "2026-01-03T00:00:00Z"}, {"name", "Beta from register"}},
      "not an object",
      Json{{"path", 5}},
      Json{{"path", alpha}, {"created", "2026-01-01T00:00:00Z"}, {"name", "  "}},
      Json{{"path", beta}, {"created", "2026-12-31T00:00:00Z"}, {"name", "second record loses"}},
      Json{{"path", lost}, {"created", "2026-02-01T00:00:00Z"}},
      Json{{"path", gamma}, {"created", "2026-01-03T00:00:00Z"}, {"name", "Gamma"}},
      Json{{"path", delta + "/"}},
  }));

  auto list = list_sessions_on(m.seams, alpha);
  ASSERT_TRUE(list.has_value()) << list.error();
  // The hash covers the path text as registered, so delta's trailing slash is part of its id. The
  // length is 8 characters of prefix plus 12 hex digits, 20 in all.
  auto id = [](const std::string& path) { return "project_" + sha256_hex(path).substr(0, 12); };
  // Array order matters in this comparison: newest first, with beta ahead of gamma on equal times,
  // as in the register.
  Json expected = {
      {"currentPath", alpha},
      {"projects", Json::array({
                       // no created text anywhere: the time of the call, so newest
                       Json{{"createdAt", "2026-01-31T09:05:00Z"},
                            {"description", ""},
                            {"id", id(delta + "/")},
                            {"name", "delta"},
                            {"sessionPath", delta + "/"},
                            {"teamSize", 0},
                            {"topology", "department"}},
                       Json{{"createdAt", "2026-01-05T00:00:00Z"},
                            {"description", "first"},
                            {"id", id(alpha)},
                            {"name", "Alpha"},
                            {"sessionPath", alpha},
                            {"teamSize", 3},
                            {"topology", "chief_of_staff"}},
                       Json{{"createdAt", "2026-01-03T00:00:00Z"},
                            {"description", ""},
                            {"id", id(beta)},
                            {"name", "Beta Works"},
                            {"sessionPath", beta},
                            {"teamSize", 0},
                            {"topology", "captain"}},
                       Json{{"createdAt", "2026-01-03T00:00:00Z"},
                            {"description", ""},
                            {"id", id(gamma)},
                            {"name", "Gamma"},
                            {"sessionPath", gamma},
                            {"teamSize", 0},
                            {"topology", "captain"}},
                   })},
  };
  EXPECT_EQ(*list, expected);
  EXPECT_EQ(id(alpha).size(), 20u);
}

TEST(ProjectList, CurrentDirectoryAddedWhenUnregistered) {
  Machine m;
  std::string fresh = m.scratch.path("fresh");
  fs::create_directories(fresh);
  // No register, no zelk.yaml yet: nothing to list, the current path is still named.
  auto none = list_sessions_on(m.seams, fresh);
  ASSERT_TRUE(none.has_value());
  EXPECT_EQ(*none, Json::parse(R"({"currentPath": ")" + fresh + R"(", "projects": []})"));

  // Same path as fresh, which now gains a zelk.yaml and so qualifies for the list.
  m.project("fresh", "");
  m.sessions(Json::parse("{}"));  // not an array: an empty register
  auto listed = list_sessions_on(m.seams, fresh);
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ((*listed)["projects"].size(), 1u);
  // One second past the fixture's first time, 09:05:00, because the earlier call that listed
  // nothing came first.
  EXPECT_EQ((*listed)["projects"][0]["createdAt"], "2026-01-31T09:05:01Z");
  EXPECT_EQ((*listed)["projects"][0]["name"], "fresh");
  // A register of the wrong shape that still parses is not set aside as corrupt.
  EXPECT_FALSE(fs::exists(m.home + "/.zelk/sessions.json.corrupt"));
  EXPECT_EQ(read_file(m.home + "/.zelk/sessions.json"), "{}");  // nothing is written
}

TEST(ProjectList, TopologyAndNameFallbacks) {
  // Matching is case-sensitive, and anything unrecognised, including numbers and null, falls back
  // to captain.
  const std::pair<Json, const char*> rows[] = {
      {"ceo", "chief_of_staff"}, {"CEO", "captain"},     {"chief_of_staff", "chief_of_staff"}, {"mesh", "mesh"},
      {"Mesh", "captain"},       {"captain", "captain"}, {"department", "department"},         {7, "captain"},
      {nullptr, "captain"},
  };
  for (const auto& [value, topology] : rows) EXPECT_EQ(project_topology(&value), topology) << value;
  // A null pointer, unlike a JSON null, means there is no value at all.
  EXPECT_EQ(project_topology(nullptr), "captain");

  Machine m;
  std::string root_path = "/";
  m.sessions(Json::array({Json{{"path", root_path}, {"created", "2026-01-01T00:00:00Z"}}}));
  // "/" has no folder name; without zelk.yaml there it is not listed at all.
  auto list = list_sessions_on(m.seams, m.scratch.path("x"));
  ASSERT_TRUE(list.has_value());
  // The current path x was never created, so it adds no entry either.
  EXPECT_EQ(names_of(*list), Json::array());
}

TEST(ProjectList, NoHome) {
  Machine m;
  // Both sources of a home must be gone to get the error; restoring user_home alone is enough, and
  // a home without a register is no failure.
  m.world->env.clear();
  m.world->user_home = std::nullopt;
  EXPECT_EQ(list_sessions_on(m.seams, "/x").error(), "Cannot resolve home directory");
  m.world->user_home = "/from/database";
  EXPECT_TRUE(list_sessions_on(m.seams, "/x").has_value());
}

}  // namespace
}  // namespace zelk::commands
