/*
 * Reduces free text to slugs. make_role_slug() lower-cases title and initials together, walks the
 * result as UTF-8 and turns whatever is not an ASCII letter or digit into separators.
 */
#include "commands/onboarding/slugs.hpp"

#include "commands/common/ids.hpp"
#include "commands/common/lower_and_trim.hpp"
#include "lib/utf8.hpp"

namespace zelk::onboarding {

std::string to_slug(std::string_view text) {
  std::string out = common::lower_text(text);
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

std::string make_role_slug(const common::Seams& seams, std::string_view title, std::string_view initials) {
  std::string joined(title);
  joined += '-';
  joined += initials;
  std::string lowered = common::lower_text(joined);
  std::string slug;
  auto alnum = [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  for (std::size_t at = 0; at < lowered.size();) {
    CodePoint cp = decode_utf8(lowered, at);
    // Undecodable bytes report length 0; stepping by 1 keeps the loop moving.
    std::size_t step = cp.length == 0 ? 1 : cp.length;
    unsigned char c = static_cast<unsigned char>(lowered[at]);
    if (cp.length == 1 && alnum(c)) {
      slug += static_cast<char>(c);
    } else if (!slug.empty() && slug.back() != '-') {
      // Runs collapse and no hyphen can lead: `Head of R&D` with `JD` gives `head-of-r-d-jd`.
      slug += '-';
    }
    at += step;
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  if (slug.empty()) slug = "role-" + common::uuid_simple(seams).substr(0, 8);
  return slug;
}

}  // namespace zelk::onboarding
