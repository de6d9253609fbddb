#pragma once
// Identifiers and digests: SHA-256 in hex, version-4 UUIDs from the random source, prefixed ids.
#include "commands/common/seams.hpp"

#include <string>
#include <string_view>

namespace zelk::common {

// 64 lower-case hex digits of the SHA-256 digest of the bytes.
std::string sha256_hex(std::string_view text);

// A version-4 UUID from the random source, as its 32 lower-case hex digits.
std::string uuid_simple(const Seams& seams);
// `<prefix>_` and the first 16 hex digits of a fresh UUID.
std::string new_id(const Seams& seams, std::string_view prefix);

}  // namespace zelk::common
