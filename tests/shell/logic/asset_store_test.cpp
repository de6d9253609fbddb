/*
 * Tests how a request path becomes a response from embedded, brotli-compressed files. PageFixture
 * compresses a handful of texts and hands them to an AssetStore; serve_asset then decodes the
 * path, tries its candidates in turn, decompresses the hit and adds a content type and, for HTML,
 * a policy header. Separate tests check the percent decoding and the extension table on their own.
 */
#include "shell/logic/asset_store.hpp"

#include "support/param_name.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace zelk::shell::logic {
namespace {

std::vector<unsigned char> brotli(const std::string& text) {
  // BrotliEncoderCompress takes size as the buffer's capacity and overwrites it with the number of
  // bytes written, which is why the vector is cut to size afterwards.
  std::size_t size = BrotliEncoderMaxCompressedSize(text.size()) + 16;
  std::vector<unsigned char> out(size);
  // A fatal ASSERT needs a function returning void, so this helper can only record the failure and
  // go on.
  EXPECT_TRUE(BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

// A small page: what the build would embed, plus one entry whose bytes are not brotli.
class PageFixture {
 public:
  explicit PageFixture(bool with_index = true) {
    if (with_index) add("/index.html", "<!DOCTYPE html><title>entry</title>");
    add("/about.html", "about page");
    add("/docs/index.html", "docs index");
    add("/assets/index-C5hG0wv5.css", "body{margin:0}");
    add("/assets/index-VGVZ86dt.js", "export const x = 1;");
    add("/\xE2\x82\xAC.txt", "euro");
    add("/\xEF\xBF\xBD.txt", "replacement");
    add("/font.woff2", "woff2");
    // The entry bypasses add because its bytes must not be valid brotli. Its plain text is empty,
    // so the size declared below is a made-up 10.
    keys_.emplace("/broken.js", "");
    compressed_["/broken.js"] = {1, 2, 3, 4};
    // The file list is built only after the last key is in, with each entry pairing the compressed
    // bytes with the length of the plain text.
    for (auto& [key, _] : keys_) {
      const auto& bytes = compressed_[key];
      files_.push_back({key, bytes, key == "/broken.js" ? 10 : keys_[key].size()});
    }
    // The store receives its files in ascending key order.
    std::sort(files_.begin(), files_.end(), [](auto& a, auto& b) { return a.key < b.key; });
    // Only the entry document has digests of its own. The record is added even when with_index is
    // false and no such file exists.
    documents_.push_back({"/index.html", scripts_, {}});
  }
  // Returns a reference to a member, so the fixture must outlive its use; the tests keep it in a
  // local variable for that reason.
  const AssetStore& store() {
    store_ = AssetStore{files_, documents_};
    return store_;
  }

 private:
  void add(const std::string& key, const std::string& text) {
    keys_[key] = text;
    compressed_[key] = brotli(text);
  }
  // Plain text by key; the compressed form sits under the same key in the next map.
  std::map<std::string, std::string> keys_;
  std::map<std::string, std::vector<unsigned char>> compressed_;
  std::vector<AssetFile> files_;
  std::vector<std::string_view> scripts_{"'sha256-inline'"};
  std::vector<DocumentDigests> documents_;
  AssetStore store_;
};

struct LookupCase {
  const char* why;
  std::string request;
  std::string served;
};

class AssetLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(AssetLookup, AnswersWithTheFirstCandidateThatHits) {
  PageFixture page;
  auto served = serve_asset(page.store(), GetParam().request, {});
  ASSERT_TRUE(served) << served.error();
  EXPECT_EQ(served->key, GetParam().served);
}

// The rows together show the order of candidates: the decoded path without one trailing slash,
// then with .html, then with /index.html, and last the entry document. "/docs" misses the first
// two and hits /docs/index.html, while "/settings" misses three and gets /index.html, which lets
// the page's own routes load. A file that cannot be decompressed counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Requests, AssetLookup,
    ::testing::Values(
        LookupCase{"root", "/", "/index.html"}, LookupCase{"empty", "", "/index.html"},
        LookupCase{"exact", "/assets/index-VGVZ86dt.js", "/assets/index-VGVZ86dt.js"},
        LookupCase{"html suffix", "/about", "/about.html"}, LookupCase{"folder index", "/docs", "/docs/index.html"},
        LookupCase{"folder index, trailing slash", "/docs/", "/docs/index.html"},
        LookupCase{"page route", "/settings", "/index.html"},
        LookupCase{"nested page route", "/team/COS", "/index.html"},
        LookupCase{"one trailing slash dropped", "/assets/index-C5hG0wv5.css/", "/assets/index-C5hG0wv5.css"},
        LookupCase{"only one trailing slash dropped", "/assets/index-C5hG0wv5.css//", "/index.html"},
        LookupCase{"hyphen percent-encoded", "/assets/index%2DC5hG0wv5.css", "/assets/index-C5hG0wv5.css"},
        LookupCase{"lower-case hex digits", "/assets/index%2dC5hG0wv5.css", "/assets/index-C5hG0wv5.css"},
        LookupCase{"letter case matters", "/ASSETS/index-C5hG0wv5.css", "/index.html"},
        LookupCase{"no leading slash", "about", "/about.html"},
        LookupCase{"encoded UTF-8", "/%E2%82%AC.txt", "/\xE2\x82\xAC.txt"},
        LookupCase{"invalid UTF-8 becomes U+FFFD", "/%FF.txt", "/\xEF\xBF\xBD.txt"},
        LookupCase{"undecodable bytes fall through", "/broken.js", "/index.html"}),
    zelk::testing::by_why);

// The parameterized suite runs under the prefix Requests/, so this plain test can share its name.
TEST(AssetLookup, ServesTheDecompressedBytes) {
  PageFixture page;
  auto served = serve_asset(page.store(), "/assets/index-C5hG0wv5.css", {});
  ASSERT_TRUE(served);
  EXPECT_EQ(served->body, "body{margin:0}");
}

TEST(AssetLookup, FailsNamingTheRequestedPathWhenEvenTheEntryDocumentIsMissing) {
  PageFixture page(false);
  auto served = serve_asset(page.store(), "/settings%2F", {});
  ASSERT_FALSE(served);
  // The message quotes the path as requested, with %2F still encoded, not the decoded form used
  // for the lookup.
  EXPECT_EQ(served.error(), "asset not found: /settings%2F");
}

// Escapes are turned into bytes first and the result is then repaired as UTF-8. A cut-off sequence
// that was valid so far becomes one U+FFFD, so F0 9F 98 before x gives a single mark; where the
// second byte already rules the sequence out, each byte gets its own, so E0 9F 80 gives three.
TEST(PercentDecoding, MakesEveryResultValidUtf8) {
  struct Case {
    std::string in, out;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  for (const auto& c : std::vector<Case>{
           {"%41%62", "Ab"},
           {"a%20b", "a b"},
           {"%4", "%4"},    // short escape kept
           {"%zz", "%zz"},  // not hex, kept
           {"100%", "100%"},
           {"%C3%A9", "\xC3\xA9"},                // two-byte sequence
           {"%F0%9F%98%80", "\xF0\x9F\x98\x80"},  // four-byte sequence
           {"%C3", fffd},                         // truncated at the end
           {"%E2%82x", fffd + "x"},               // truncated prefix is one replacement
           {"%F0%9F%98x", fffd + "x"},            // so is a longer one
           {"%E0%9F%80", fffd + fffd + fffd},     // overlong: its second byte is never a prefix
           {"%F4%90%80", fffd + fffd + fffd},     // past U+10FFFF from the second byte
           {"%ED%A0%80", fffd + fffd + fffd},     // surrogate half
           {"%C0%AF", fffd + fffd},               // overlong form
           {"%F5%80", fffd + fffd},               // beyond U+10FFFF
           {"\xFF", fffd},                        // raw invalid byte
       }) {
    EXPECT_EQ(percent_decode_lossy(c.in), c.out) << c.in;
  }
}

TEST(ContentType, FollowsTheExtension) {
  struct Case {
    const char* path;
    const char* type;
  };
  // The last extension decides, so x.html.js is a script, and a path without one falls back to
  // application/octet-stream.
  for (auto c :
       {Case{"/index.html", "text/html"}, Case{"/a/b.js", "text/javascript"}, Case{"/a.css", "text/css"},
        Case{"/a.svg", "image/svg+xml"}, Case{"/f.woff2", "font/woff2"}, Case{"/data.json", "application/json"},
        Case{"/noext", "application/octet-stream"}, Case{"/x.html.js", "text/javascript"}}) {
    EXPECT_EQ(content_type_for(c.path), c.type) << c.path;
  }
  PageFixture page;
  EXPECT_EQ(serve_asset(page.store(), "/font.woff2", {})->content_type, "font/woff2");
}

TEST(PolicyHeader, ComesWithHtmlOnlyAndCarriesTheInjectedAndInlineDigests) {
  PageFixture page;
  std::vector<std::string> injected{"'sha256-injected'"};
  // "/settings" is answered with /index.html, so the header carries that document's inline digest,
  // after the injected one.
  auto html = serve_asset(page.store(), "/settings", injected);
  ASSERT_TRUE(html && html->csp);
  PolicyDigests expected{.scripts = {"'sha256-injected'", "'sha256-inline'"}, .styles = {}};
  EXPECT_EQ(*html->csp, csp_header(expected));

  auto about = serve_asset(page.store(), "/about", injected);  // HTML without own digests
  ASSERT_TRUE(about && about->csp);
  EXPECT_EQ(*about->csp, csp_header({.scripts = {"'sha256-injected'"}, .styles = {}}));

  // The injected digests are passed here as well, so their presence alone does not produce a
  // header.
  for (auto path : {"/assets/index-C5hG0wv5.css", "/assets/index-VGVZ86dt.js", "/font.woff2"}) {
    auto served = serve_asset(page.store(), path, injected);
    ASSERT_TRUE(served);
    EXPECT_FALSE(served->csp) << path;
  }
}

}  // namespace
}  // namespace zelk::shell::logic
