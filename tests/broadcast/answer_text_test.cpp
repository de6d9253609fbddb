/*
 * Holds result_text to the behaviour of ipc::decode_response. Each raw answer line goes through
 * both functions, which must agree on success, on the value and on the error text, so the table
 * needs no expected results of its own. A separate test pins what the comparison of values cannot
 * see: that a plain answer's bytes come through unchanged.
 */
#include "broadcast/answer_text.hpp"
#include "ipc/daemon_client.hpp"
#include "lib/json_read.hpp"

#include <gtest/gtest.h>

#include <string>

namespace zelk::broadcast {
namespace {

// The why text is also the test's name suffix, so it must be unique in the table and hold only
// letters, digits and underscores.
struct AnswerCase {
  const char* why;
  std::string line;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.why; }

// Gives balanced arrays: nested(2) is "[[]]".
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

class ResultText : public ::testing::TestWithParam<AnswerCase> {};

// Whatever the line, the text stands for what the decoder makes of it: the same value, or the
// same error text.
TEST_P(ResultText, AgreesWithTheDecoder) {
  const auto& line = GetParam().line;
  auto decoded = ipc::decode_response(line, "req_1");
  auto text = result_text(line, "req_1");
  // Stops the test on a mismatch, so the code below can read the value or the error of both
  // results without checking again.
  ASSERT_EQ(text.has_value(), decoded.has_value()) << (text ? *text : text.error());
  if (!decoded) {
    EXPECT_EQ(text.error(), decoded.error());
    return;
  }
  // The text may differ from the decoder's own writing in spaces, escapes or number form, so it is
  // parsed again and compared as a value.
  auto reread = read_json(*text);
  ASSERT_TRUE(reread) << *text;
  EXPECT_EQ(*reread, *decoded);
}

// The lines cover valid but unusual spellings, envelopes with wrong, missing or repeated members,
// and broken JSON. Some sit at an edge: 18446744073709551616 is 2^64, one more than an unsigned
// 64-bit integer holds, 1e400 is beyond a double, and the arrays of 500 and 600 levels are meant
// to fall on either side of the nesting limit. A new case needs only a name and a line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ResultText,
    ::testing::Values(AnswerCase{"plain", R"({"id":"req_1","result":{"b":[1,2.5,-3e2,"x\u00e9\n"],"a":null}})"
                                          "\n"},
                      AnswerCase{"result_first", R"({"result":[true,false],"id":"req_1"})"},
                      AnswerCase{"no_result", R"({"id":"req_1"})"},
                      AnswerCase{"spaces", " { \"id\" : \"req_1\" , \"result\" : [ 1 , { } ] } \n"},
                      AnswerCase{"escaped_names", R"({"\u0069d":"req_1","r\u0065sult":7})"},
                      AnswerCase{"inner_repeats", R"({"id":"req_1","result":{"a":1,"a":2}})"},
                      AnswerCase{"daemon_error", R"({"id":"req_1","error":{"code":"x","message":"no such agent"}})"},
                      AnswerCase{"error_null", R"({"id":"req_1","error":null,"result":3})"},
                      AnswerCase{"error_not_object", R"({"id":"req_1","error":"bad"})"},
                      AnswerCase{"repeated_result", R"({"id":"req_1","result":1,"result":2})"},
                      AnswerCase{"repeated_id", R"({"id":"req_1","id":"req_1","result":1})"},
                      AnswerCase{"other_id", R"({"id":"req_2","result":1})"},
                      AnswerCase{"number_id", R"({"id":1,"result":1})"}, AnswerCase{"no_id", R"({"result":1})"},
                      AnswerCase{"not_object", R"([{"id":"req_1","result":1}])"},
                      AnswerCase{"trailing_bytes", R"({"id":"req_1","result":1} x)"},
                      AnswerCase{"cut_short", R"({"id":"req_1","result":[1,2)"}, AnswerCase{"empty", ""},
                      AnswerCase{"bad_utf8", "{\"id\":\"req_1\",\"result\":\"\xff\"}"},
                      AnswerCase{"lone_surrogate", R"({"id":"req_1","result":"\ud800"})"},
                      AnswerCase{"out_of_range", R"({"id":"req_1","result":[1e400]})"},
                      AnswerCase{"long_digits",
                                 R"({"id":"req_1","result":[0.30000000000000004,18446744073709551616]})"},
                      AnswerCase{"deep_within_limit", R"({"id":"req_1","result":)" + nested(500) + "}"},
                      AnswerCase{"too_deep", R"({"id":"req_1","result":)" + nested(600) + "}"},
                      AnswerCase{"comment", R"({"id":"req_1","result":1 /* x */})"}),
    [](const auto& info) { return std::string(info.param.why); });

// Parsing and writing again would lose each oddity here: 2.50 would become 2.5, the escaped slash
// a plain one, the space after the comma would go, and "z" would move behind "a". Equal bytes
// therefore show that the result was passed on as it came.
TEST(ResultText, KeepsTheDaemonsBytesOfAPlainAnswer) {
  auto text = result_text(R"({"id":"req_1","result":{"z":1, "a":[2.50,"\/"]}})", "req_1");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, R"({"z":1, "a":[2.50,"\/"]})");
}

}  // namespace
}  // namespace zelk::broadcast
