#pragma once
// The id the proxy gives each request it evaluates: a random version-4 UUID.
#include <array>
#include <cstdint>
#include <string>

namespace zelk::yeln {

// 36 lower-case characters from 16 random bytes (version and variant bits set here).
std::string format_intent_id(std::array<std::uint8_t, 16> random);

// A fresh one from the system's random source.
std::string new_intent_id();

}  // namespace zelk::yeln
