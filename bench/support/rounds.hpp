// What the native benchmarks share: peers measured in turn (A B A B, round after round, so that
// a change in the machine's load reaches all of them alike), medians, the load average, and
// figures printed only when they were measured (never a negative, empty or endless one).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zelk::bench {

// Rounds of every peer in turn.
inline constexpr int kRounds = 3;

// The 1, 5 and 15 minute load averages.
inline std::string load_average() {
  std::ifstream in("/proc/loadavg");
  std::string a, b, c;
  in >> a >> b >> c;
  return a + " " + b + " " + c;
}

inline bool measured(double value) { return std::isfinite(value) && value >= 0; }

// The median of the measured values, or none.
inline std::optional<double> median(std::vector<double> values) {
  std::erase_if(values, [](double v) { return !measured(v); });
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// `value` over `floor` when both were measured and the floor is above zero.
inline std::optional<double> ratio(std::optional<double> value, std::optional<double> floor) {
  if (!value || !floor || *floor <= 0) return std::nullopt;
  return *value / *floor;
}

// A measured figure with `digits` decimals, else "not measured".
inline std::string figure(std::optional<double> value, int digits = 2) {
  if (!value || !measured(*value)) return "not measured";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, *value);
  return text;
}

// Runs `run(peer)` for every peer in turn, `rounds` times.
template <class Peers, class Run>
void interleaved(Peers& peers, int rounds, Run run) {
  for (int round = 0; round < rounds; ++round)
    for (auto& peer : peers) run(peer);
}

}  // namespace zelk::bench
