#pragma once
// The slugs of the seeded files: a framework's name as a slug, and the role's slug that names
// its folder under roles/.
#include "commands/common/seams.hpp"

#include <string>
#include <string_view>

namespace zelk::onboarding {

// Lower-cased, spaces turned into underscores.
std::string to_slug(std::string_view text);
// `<title>-<initials>` reduced to lower-case ASCII letters, digits and single hyphens;
// `role-` and 8 random hex digits when nothing is left.
std::string make_role_slug(const common::Seams& seams, std::string_view title, std::string_view initials);

}  // namespace zelk::onboarding
