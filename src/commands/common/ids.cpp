/*
 * Turns bytes into lower-case hex: a SHA-256 digest of a text, or 16 bytes drawn from the seams'
 * random source and marked as a UUID.
 */
#include "commands/common/ids.hpp"

#include <openssl/evp.h>

namespace zelk::common {
namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string uuid_hex(Uuid bytes) {
  // The high bits carry version 4 and the variant: 0xAB in byte 6 becomes 0x4B, 0xFF in byte 8
  // becomes 0xBF.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string out;
  out.reserve(32);
  for (auto b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0x0F];
  }
  return out;
}

}  // namespace

std::string sha256_hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  std::string out;
  out.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0F];
  }
  return out;
}

std::string uuid_simple(const Seams& seams) { return uuid_hex(seams.random()); }

// The 16 digits cover bytes 0 to 7, whose version digit is fixed, leaving 60 random bits.
std::string new_id(const Seams& seams, std::string_view prefix) {
  std::string id(prefix);
  id += '_';
  id += uuid_simple(seams).substr(0, 16);
  return id;
}

}  // namespace zelk::common
