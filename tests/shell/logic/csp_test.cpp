/*
 * Checks the content security policy text and the digests added to it. csp_text is the fixed
 * policy and csp_header the same with script and style digests appended; sha256_source makes such
 * a digest, and is compared with known values and with one computed separately through OpenSSL.
 */
#include "shell/logic/csp.hpp"
#include "shell/logic/bridge_protocol.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

namespace zelk::shell::logic {
namespace {

TEST(Policy, IsFiveDirectivesInOrder) {
  EXPECT_EQ(csp_directives().size(), 5u);
  EXPECT_EQ(csp_text(),
            "default-src 'self'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline'; "
            "frame-src 'none'; connect-src 'self' zelk: http://localhost:9200 http://127.0.0.1:9200");
}

TEST(Policy, HeaderAppendsScriptAndStyleDigestsToTheirDirectives) {
  // Digests follow the existing sources of their directive in the order given, and the other
  // directives stay as they were.
  auto header = csp_header({.scripts = {"'sha256-a'", "'sha256-b'"}, .styles = {"'sha256-c'"}});
  EXPECT_EQ(header,
            "default-src 'self'; script-src 'self' 'unsafe-inline' 'sha256-a' 'sha256-b'; "
            "style-src 'self' 'unsafe-inline' 'sha256-c'; frame-src 'none'; "
            "connect-src 'self' zelk: http://localhost:9200 http://127.0.0.1:9200");
}

TEST(Policy, DigestSourceIsBase64OfSha256) {
  // Known vectors for "" and "abc".
  EXPECT_EQ(sha256_source(""), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
  EXPECT_EQ(sha256_source("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
  // Eight characters of opening quote and prefix, 44 of base64 for 32 bytes, and the closing quote
  // make 53.
  EXPECT_EQ(sha256_source("abc").size(), 53u);
}

// Digest computed here through the EVP interface, independently of the code under test.
std::string evp_source(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  // EVP_EncodeBlock writes 44 characters and a terminating NUL for a 32-byte digest, so 64 is
  // enough; the returned length leaves out the NUL.
  unsigned char b64[64];
  int n = EVP_EncodeBlock(b64, digest, static_cast<int>(length));
  return "'sha256-" + std::string(reinterpret_cast<char*>(b64), static_cast<std::size_t>(n)) + "'";
}

TEST(Policy, DigestOfTheInjectedScriptMatchesItByteForByte) {
  std::string token = make_bridge_token();
  std::string script = bridge_script(token);
  EXPECT_EQ(sha256_source(script), evp_source(script));
  EXPECT_NE(script.find(token), std::string::npos);
  // One byte more or less is another digest.
  EXPECT_NE(sha256_source(script), evp_source(script + "\n"));
  // A new token changes the script and with it the digest, so a digest must be computed from the
  // very script that is injected.
  EXPECT_NE(sha256_source(bridge_script(make_bridge_token())), sha256_source(script));
}

}  // namespace
}  // namespace zelk::shell::logic
