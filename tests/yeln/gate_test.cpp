/*
 * Calls head_fault and read_at_gate directly on requests built in memory, with no socket, proxy or
 * daemon involved. head_fault looks at the framing fields and the HTTP version and yields a fault
 * or nothing. read_at_gate yields either a fault or what the later steps need: the classification,
 * the uri to report and the path to forward. A fault carries the status, reason and text of the
 * refusal, and the tests check these as well as the decision.
 */
#include "yeln/gate.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace zelk::yeln {
namespace {

namespace http = boost::beast::http;

using Fields = std::initializer_list<std::pair<const char*, const char*>>;

// Uses insert, not set, so a name given twice stays two separate fields; the rows with repeated
// fields depend on that. The version 11 means HTTP/1.1.
Request request_with(Fields fields, unsigned version = 11) {
  Request req{http::verb::post, "/", version};
  for (const auto& [name, value] : fields) req.insert(name, value);
  return req;
}

TEST(HeadFault, RefusesFramingThatCanBeReadTwoWays) {
  struct Case {
    const char* why;
    // An initializer_list does not own its pairs. They live as long as the cases array they were
    // written in, so a Case must not be copied out of the test.
    Fields fields;
    unsigned version;
    bool refused;
  };
  // Only a single "chunked" passes, whatever its letter case and surrounding blanks; "gzip,
  // chunked" is refused although it ends in chunked. Underscores count one for one:
  // "Transfer__Encoding" would turn into "Transfer--Encoding", which frames nothing, so it passes.
  const Case cases[] = {
      {"no framing", {}, 11, false},
      {"length", {{"Content-Length", "5"}}, 11, false},
      {"chunked", {{"Transfer-Encoding", "chunked"}}, 11, false},
      {"chunked in other letter case", {{"Transfer-Encoding", " Chunked "}}, 11, false},
      {"a list ending in chunked", {{"Transfer-Encoding", "gzip, chunked"}}, 11, true},
      {"chunked, identity", {{"Transfer-Encoding", "chunked, identity"}}, 11, true},
      {"xchunked", {{"Transfer-Encoding", "xchunked"}}, 11, true},
      {"identity", {{"Transfer-Encoding", "identity"}}, 11, true},
      {"twice", {{"Transfer-Encoding", "chunked"}, {"Transfer-Encoding", "chunked"}}, 11, true},
      {"with a length", {{"Transfer-Encoding", "chunked"}, {"Content-Length", "5"}}, 11, true},
      {"in HTTP/1.0", {{"Transfer-Encoding", "chunked"}}, 10, true},
      // Servers that read "_" as "-" see these as the framing or the routing of the request.
      {"Transfer_Encoding", {{"Transfer_Encoding", "chunked"}, {"Content-Length", "5"}}, 11, true},
      {"content_length", {{"content_length", "5"}}, 11, true},
      {"Content-Length with _", {{"Content_Length", "5"}, {"Transfer-Encoding", "chunked"}}, 11, true},
      {"TRANSFER_encoding", {{"TRANSFER_encoding", "chunked"}}, 11, true},
      {"names that only look alike", {{"Transfer__Encoding", "chunked"}, {"Content_Length_", "5"}}, 11, false},
      {"_ in another name", {{"X_Forwarded_For", "1"}, {"Content_Type", "text/plain"}}, 11, false},
  };
  for (const auto& c : cases) {
    auto fault = head_fault(request_with(c.fields, c.version));
    EXPECT_EQ(fault.has_value(), c.refused) << c.why;
    // The details are read only when there is a fault, so a wrongly accepted row fails on the line
    // above without touching an empty optional.
    if (fault) {
      EXPECT_EQ(fault->status, http::status::bad_request) << c.why;
      EXPECT_EQ(fault->reason, "framing") << c.why;
      EXPECT_TRUE(fault->text.starts_with("Refused: ")) << c.why;
    }
  }
}

TEST(ReadAtGate, RefusesEncodedBodies) {
  struct Case {
    Fields fields;
    const char* refused_coding;  // nullptr: let through
  };
  // "identity" means no encoding and may be repeated. Two fields are read as one list, so
  // "identity" followed by "deflate" is refused, and the refusal names the first coding that is
  // not identity.
  const Case cases[] = {
      {{}, nullptr},
      {{{"Content-Encoding", "identity"}}, nullptr},
      {{{"Content-Encoding", " IDENTITY , identity"}}, nullptr},
      {{{"Content-Encoding", "gzip"}}, "gzip"},
      {{{"Content-Encoding", "identity, br"}}, "br"},
      {{{"Content-Encoding", "identity"}, {"Content-Encoding", "deflate"}}, "deflate"},
  };
  for (const auto& c : cases) {
    Request req = request_with(c.fields);
    // The body itself is readable and classifiable, so only the encoding can cause a refusal.
    req.body() = R"({"method":"tools/call","params":{"name":"search"}})";
    auto gate = read_at_gate(req);
    if (!c.refused_coding) {
      ASSERT_TRUE(gate) << gate.error().text;
      // The tool name appears twice: as the suffix of the action type and as the target.
      EXPECT_EQ(gate->classification, (Classification{"tool_call:search", "search"}));
      continue;
    }
    ASSERT_FALSE(gate) << c.refused_coding;
    EXPECT_EQ(gate.error().status, http::status::unsupported_media_type);
    EXPECT_EQ(gate.error().reason, "content-encoding");
    EXPECT_EQ(gate.error().text, std::string("Refused: Content-Encoding ") + c.refused_coding +
                                     " is not accepted; send the body unencoded");
  }
}

TEST(ReadAtGate, ReportsThePathItForwards) {
  struct Case {
    const char* target;
    const char* uri;
    bool path_ok;
  };
  // For each usable target the reported uri and the forwarded path must be the same text, so the
  // daemon judges what the upstream receives. An absolute target loses its scheme and host.
  const Case cases[] = {
      {"/tools?x=1", "/tools?x=1", true},
      {"http://h/secret?q", "/secret?q", true},
      {"/../../../x", "/x", true},
      {"*", "*", false},  // no path: reported as received, answered 502 after evaluation
  };
  for (const auto& c : cases) {
    Request req{http::verb::get, c.target, 11};
    auto gate = read_at_gate(req);
    ASSERT_TRUE(gate) << c.target;
    EXPECT_EQ(gate->uri, c.uri) << c.target;
    EXPECT_EQ(gate->path.has_value(), c.path_ok) << c.target;
    if (c.path_ok) EXPECT_EQ(*gate->path, c.uri) << c.target;
    // These requests have no body, which classifies as "unknown" with the target "empty" and is
    // not a fault.
    EXPECT_EQ(gate->classification, (Classification{"unknown", "empty"}));
  }
  Request batch{http::verb::post, "/", 11};
  batch.body() = R"([{"method":"tools/call","params":{"name":"search"}}])";
  auto refused = read_at_gate(batch);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().status, http::status::bad_request);
  EXPECT_EQ(refused.error().reason, "unreadable-body");
}

}  // namespace
}  // namespace zelk::yeln
