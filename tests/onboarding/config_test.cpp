#include "commands/onboarding/config.hpp"

#include "support/param_name.hpp"

#include <gtest/gtest.h>

namespace zelk::onboarding {
namespace {

using Json = nlohmann::json;

struct ReaderRow {
  const char* why;
  const char* config;  // JSON text
  const char* error;   // empty: accepted
};

void PrintTo(const ReaderRow& row, std::ostream* out) { *out << row.why; }

const char* kPersona = R"({"name":"A","title":"T","harness":"H","initials":"AA","role":"r","jd":"j"})";

std::string with_persona(const std::string& extra) {
  std::string persona = kPersona;
  persona.pop_back();
  return R"({"accepted":[)" + persona + extra + "}]}";
}

class ConfigReader : public ::testing::TestWithParam<ReaderRow> {};

TEST_P(ConfigReader, AcceptsOrNamesTheFirstFault) {
  const ReaderRow& row = GetParam();
  auto read = read_onboard_config(Json::parse(row.config));
  if (std::string(row.error).empty()) {
    EXPECT_TRUE(read.has_value()) << read.error();
  } else {
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error(), row.error);
  }
}

const std::string kPersonaIsCosNull = with_persona(R"(,"isCoS":null)");
const std::string kPersonaIsCosText = with_persona(R"(,"isCoS":"yes")");

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigReader,
    ::testing::Values(
        ReaderRow{"empty", "{}", ""},
        ReaderRow{"unknown members at every level", R"({"approval":{"swap_mode":"automatic"},"sessionName":"x",
          "firstDecisions":[{"from":"[A]","proposal":"p","actions":[{"id":"1","label":"l","verb":"v","x":1}],"y":2}]})",
                  ""},
        ReaderRow{"nulls are absent", R"({"sessionName":null,"frameworks":null,"credentials":null,"accepted":null})",
                  ""},
        ReaderRow{"config as text", R"("hello")", "invalid type: string \"hello\", expected struct OnboardConfig"},
        ReaderRow{"config as null", "null", "invalid type: null, expected struct OnboardConfig"},
        ReaderRow{"config as number", "5", "invalid type: integer `5`, expected struct OnboardConfig"},
        ReaderRow{"config as float", "1.5", "invalid type: floating point `1.5`, expected struct OnboardConfig"},
        ReaderRow{"sessionName number", R"({"sessionName":-3})", "invalid type: integer `-3`, expected a string"},
        ReaderRow{"frameworks not a list", R"({"frameworks":"claude"})",
                  "invalid type: string \"claude\", expected a sequence"},
        ReaderRow{"framework id not text", R"({"frameworks":["a",true]})",
                  "invalid type: boolean `true`, expected a string"},
        ReaderRow{"credentials not a map", R"({"credentials":[1]})", "invalid type: sequence, expected a map"},
        ReaderRow{"calibration any value", R"({"calibration":[1,{"a":null}]})", ""},
        ReaderRow{"persona without isCoS",
                  R"({"accepted":[{"name":"A","title":"T","harness":"H","initials":"AA","role":"r","jd":"j"}]})", ""},
        ReaderRow{"isCoS null", kPersonaIsCosNull.c_str(), "invalid type: null, expected a boolean"},
        ReaderRow{"isCoS text", kPersonaIsCosText.c_str(), "invalid type: string \"yes\", expected a boolean"},
        ReaderRow{"missing fields reported in declaration order", R"({"accepted":[{"jd":"j","role":"r","name":"A"}]})",
                  "missing field `title`"},
        ReaderRow{"a wrong value beats a missing field", R"({"accepted":[{"title":5}]})",
                  "invalid type: integer `5`, expected a string"},
        ReaderRow{"members checked in byte order of names", R"({"sessionName":1,"accepted":"x","role":2})",
                  "invalid type: string \"x\", expected a sequence"},
        ReaderRow{"persona as text", R"({"accepted":["Mirel"]})",
                  "invalid type: string \"Mirel\", expected struct AcceptedPersona"},
        ReaderRow{"persona as array", R"({"accepted":[["A","T","H","AA","r","j"]]})", ""},
        ReaderRow{"persona array of 5", R"({"accepted":[["A","T","H","AA","r"]]})",
                  "invalid length 5, expected struct AcceptedPersona with 7 elements"},
        ReaderRow{"task of four elements", R"({"firstTasks":[[null,"[A]","s","queued"]]})", ""},
        ReaderRow{"task of three elements", R"({"firstTasks":[[null,"[A]","s"]]})",
                  "invalid length 3, expected struct SeedTask with 6 elements"},
        ReaderRow{"task without id element", R"({"firstTasks":[[]]})",
                  "invalid length 0, expected struct SeedTask with 6 elements"},
        ReaderRow{"task of seven", R"({"firstTasks":[[null,"[A]","s","q",null,null,1]]})",
                  "invalid length 7, expected fewer elements in array"},
        ReaderRow{"task missing state", R"({"firstTasks":[{"assignedTo":"[A]","summary":"s"}]})",
                  "missing field `state`"},
        ReaderRow{"task required null", R"({"firstTasks":[{"assignedTo":null,"summary":"s","state":"q"}]})",
                  "invalid type: null, expected a string"},
        ReaderRow{"message fromFramework null",
                  R"({"liveMessages":[{"type":"t","fromName":"n","fromRole":"r","fromFramework":null,"content":"c"}]})",
                  "invalid type: null, expected a string"},
        ReaderRow{"message without fromFramework",
                  R"({"liveMessages":[{"type":"t","fromName":"n","fromRole":"r","content":"c"}]})", ""},
        ReaderRow{"message array of five", R"({"liveMessages":[[null,"t","n","r","f"]]})",
                  "invalid length 5, expected struct SeedLiveMessage with 8 elements"},
        ReaderRow{"message array of four, fromFramework left out", R"({"liveMessages":[[null,"t","n","r"]]})",
                  "invalid length 4, expected struct SeedLiveMessage with 8 elements"},
        ReaderRow{"message array of six", R"({"liveMessages":[[null,"t","n","r","f","c"]]})", ""},
        ReaderRow{"decision without actions", R"({"firstDecisions":[{"from":"[A]","proposal":"p"}]})",
                  "missing field `actions`"},
        ReaderRow{"decision with empty actions", R"({"firstDecisions":[{"from":"[A]","proposal":"p","actions":[]}]})",
                  ""},
        ReaderRow{"decision array without its optional middle", R"({"firstDecisions":[[null,"[A]","p"]]})",
                  "invalid length 3, expected struct SeedDecision with 6 elements"},
        ReaderRow{"action array of two", R"({"firstDecisions":[[null,"[A]","p",null,null,[["1","l"]]]]})",
                  "invalid length 2, expected struct SeedDecisionAction with 3 elements"},
        ReaderRow{"action as map missing verb",
                  R"({"firstDecisions":[{"from":"[A]","proposal":"p","actions":[{"id":"1","label":"l"}]}]})",
                  "missing field `verb`"},
        ReaderRow{
            "one bad element refuses all",
            R"({"firstTasks":[{"assignedTo":"[A]","summary":"s","state":"q"},{"assignedTo":"[A]","summary":"s","state":7}]})",
            "invalid type: integer `7`, expected a string"},
        ReaderRow{"config array of 15 nulls",
                  "[null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]", ""},
        ReaderRow{"config array of 14", "[null,null,null,null,null,null,null,null,null,null,null,null,null,null]",
                  "invalid length 14, expected struct OnboardConfig with 15 elements"},
        ReaderRow{"config array of 16",
                  "[null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]",
                  "invalid length 16, expected fewer elements in array"},
        ReaderRow{"an element error comes before the length",
                  "[1,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]",
                  "invalid type: integer `1`, expected a string"}),
    zelk::testing::by_why);

TEST(ConfigReader, ReadsValuesAndDefaults) {
  auto read = read_onboard_config(Json::parse(R"({
    "sessionName": "S", "frameworks": ["a", "b"], "credentials": {"K": 1},
    "accepted": [{"name":"A","title":"T","harness":"H","initials":"AA","role":"r","jd":"j","isCoS":true}],
    "firstTasks": [["t1","[AA]","s","queued","soon"]],
    "liveMessages": [{"type":"t","fromName":"n","fromRole":"r","content":"c","agentId":"[AA]"}],
    "firstDecisions": [{"id":"d","from":"[AA]","proposal":"p","actions":[["1","l","v"]]}]})"));
  ASSERT_TRUE(read.has_value()) << read.error();
  EXPECT_EQ(read->session_name, "S");
  EXPECT_FALSE(read->project_type.has_value());
  EXPECT_EQ(read->frameworks->size(), 2u);
  EXPECT_EQ((*read->credentials)["K"], 1);
  EXPECT_TRUE(read->accepted->at(0).is_cos);
  EXPECT_EQ(read->first_tasks->at(0).id, "t1");
  EXPECT_EQ(read->first_tasks->at(0).eta, "soon");
  EXPECT_FALSE(read->first_tasks->at(0).started_at.has_value());
  EXPECT_EQ(read->live_messages->at(0).from_framework, "");
  EXPECT_EQ(read->live_messages->at(0).agent_id, "[AA]");
  EXPECT_EQ(read->first_decisions->at(0).actions.at(0).verb, "v");
  EXPECT_EQ(invalid_config_text("missing field `jd`"),
            "invalid args `config` for command `onboard`: missing field `jd`");
}

}  // namespace
}  // namespace zelk::onboarding
