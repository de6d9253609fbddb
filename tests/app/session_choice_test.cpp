#include "app/session_choice.hpp"

#include "support/stuck_reader.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

namespace zelk {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

enum class Marker { file, link, dangling_link };

struct Case {
  const char* name;
  std::optional<std::string> register_text;  // sessions.json; nullopt: no file
  std::map<std::string, Marker> configured;  // project folders A, B, C that hold zelk.yaml
  std::string expected;                      // @A, @B, @C or @home/.zelk
};

// @A, @B, @C and @home stand for folders of the test's own.
std::string expand(std::string text, const TempDir& tmp) {
  for (std::string token : {"@home", "@A", "@B", "@C"}) {
    std::string value = token == "@home" ? tmp.path("home") : tmp.path(token.substr(1));
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
    }
  }
  return text;
}

std::string entry(const char* dir, const char* created) {
  return std::string(R"({"path":")") + dir + R"(","created":")" + created + R"("})";
}

class ChooseSessionDir : public ::testing::TestWithParam<Case> {};

TEST_P(ChooseSessionDir, PicksNewestValidProjectOrFallsBack) {
  const Case& c = GetParam();
  TempDir tmp;
  tmp.mkdir("home");
  tmp.write("real-config.yaml", "name: x\n");
  for (const char* dir : {"A", "B", "C"}) tmp.mkdir(dir);
  for (const auto& [dir, marker] : c.configured) {
    auto config = tmp.path(dir + "/zelk.yaml");
    switch (marker) {
      case Marker::file:
        tmp.write(dir + "/zelk.yaml", "name: x\n");
        break;
      case Marker::link:
        fs::create_symlink(tmp.path("real-config.yaml"), config);
        break;
      case Marker::dangling_link:
        fs::create_symlink(tmp.path("missing.yaml"), config);
        break;
    }
  }
  if (c.register_text) tmp.write("home/.zelk/sessions.json", expand(*c.register_text, tmp));

  EXPECT_EQ(choose_session_dir(tmp.path("home")), expand(c.expected, tmp));
}

const auto all = std::map<std::string, Marker>{{"A", Marker::file}, {"B", Marker::file}, {"C", Marker::file}};

INSTANTIATE_TEST_SUITE_P(
    Register, ChooseSessionDir,
    ::testing::Values(
        Case{"no_register", std::nullopt, all, "@home/.zelk"}, Case{"object_not_array", "{}", all, "@home/.zelk"},
        Case{"unclosed_array", "[", all, "@home/.zelk"},
        Case{"trailing_text", "[" + entry("@A", "2026-01-02T00:00:00Z") + "] x", all, "@home/.zelk"},
        Case{"byte_order_mark", "\xEF\xBB\xBF[" + entry("@A", "2026-01-02T00:00:00Z") + "]", all, "@home/.zelk"},
        Case{"empty_array", "[]", all, "@home/.zelk"},
        Case{"wrong_shapes_skipped",
             R"([{"path":"@A","created":5},{"created":"2030-01-01T00:00:00Z"},"@C",7,)"
             R"({"path":["@C"],"created":"2030-01-01T00:00:00Z"},)" +
                 entry("@B", "2026-01-02T00:00:00Z") + "]",
             all, "@B"},
        Case{"newest_last", "[" + entry("@A", "2026-01-02T00:00:00Z") + "," + entry("@B", "2026-01-10T00:00:00Z") + "]",
             all, "@B"},
        Case{"newest_first",
             "[" + entry("@B", "2026-01-10T00:00:00Z") + "," + entry("@A", "2026-01-02T00:00:00Z") + "]", all, "@B"},
        Case{"equal_created_earlier_wins",
             "[" + entry("@C", "2026-01-02T00:00:00Z") + "," + entry("@A", "2026-01-10T00:00:00Z") + "," +
                 entry("@B", "2026-01-10T00:00:00Z") + "]",
             all, "@A"},
        Case{"newest_lost_its_config",
             "[" + entry("@A", "2026-01-10T00:00:00Z") + "," + entry("@B", "2026-01-02T00:00:00Z") + "]",
             {{"B", Marker::file}},
             "@B"},
        Case{"none_configured", "[" + entry("@A", "2026-01-10T00:00:00Z") + "]", {}, "@home/.zelk"},
        Case{"config_behind_link",
             "[" + entry("@A", "2026-01-10T00:00:00Z") + "," + entry("@B", "2026-01-02T00:00:00Z") + "]",
             {{"A", Marker::link}, {"B", Marker::file}},
             "@A"},
        Case{"dangling_link_absent",
             "[" + entry("@A", "2026-01-10T00:00:00Z") + "," + entry("@B", "2026-01-02T00:00:00Z") + "]",
             {{"A", Marker::dangling_link}, {"B", Marker::file}},
             "@B"},
        Case{"nul_in_path_skipped",
             R"([{"path":"@A\u0000/elsewhere","created":"2026-01-10T00:00:00Z"},)" +
                 entry("@B", "2026-01-02T00:00:00Z") + "]",
             all, "@B"},
        // A number no double holds reads as the nearest one; only what the choice reads counts.
        Case{"number_out_of_range_elsewhere",
             R"([{"path":"@A","created":"2026-01-10T00:00:00Z","weight":1e400},{"size":-1e400},)" +
                 entry("@B", "2026-01-02T00:00:00Z") + "]",
             all, "@A"},
        Case{"prefix_sorts_older",
             "[" + entry("@A", "2026-01-02T00:00:00Z") + "," + entry("@B", "2026-01-02T00:00:00Zz") + "]", all, "@B"}),
    [](const auto& info) { return std::string(info.param.name); });

// The choice runs on the window's main thread before the window shows: a register that is no
// regular file (a FIFO waits for a writer, a device never ends) counts as no register.
TEST(ChooseSessionDirHome, ARegisterThatIsNoFileFallsBackAtOnce) {
  for (const char* kind : {"fifo", "endless device"}) {
    SCOPED_TRACE(kind);
    TempDir tmp;
    tmp.mkdir("home/.zelk");
    const std::string file = tmp.path("home/.zelk/sessions.json");
    if (std::string(kind) == "fifo") testing::make_fifo(file);
    else fs::create_symlink("/dev/zero", file);
    std::string chosen;
    ASSERT_TRUE(testing::returns_without_a_writer({file}, [&] { chosen = choose_session_dir(tmp.path("home")); }));
    EXPECT_EQ(chosen, tmp.path("home/.zelk"));
  }
}

TEST(ChooseSessionDirHome, RelativeHomeGivesRelativeFallback) { EXPECT_EQ(choose_session_dir("."), "./.zelk"); }

}  // namespace
}  // namespace zelk
