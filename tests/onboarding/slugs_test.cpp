/*
 * Pins the rules that turn role titles and initials into identifiers. One test runs to_slug and
 * make_role_slug, the latter with seams built on a FixedWorld whose counter shows whether an id
 * was drawn; the other checks how bare_role_code strips brackets.
 */
#include "commands/onboarding/slugs.hpp"

#include "commands/common/fixture.hpp"
#include "commands/onboarding/role_code.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace zelk::onboarding {
namespace {

using common::Seams;
using common::testing::fixed_seams;
using common::testing::FixedWorld;

TEST(Slugs, ToSlugAndRoleSlug) {
  auto world = std::make_shared<FixedWorld>();
  Seams seams = fixed_seams(world);
  EXPECT_EQ(to_slug("Claude Code"), "claude_code");
  EXPECT_EQ(to_slug("claude-code"), "claude-code");
  EXPECT_EQ(to_slug("ÄRZTIN Ö"), "ärztin_ö");

  struct Row {
    const char* title;
    const char* initials;
    const char* slug;
  };
  // ASCII letters and digits survive in lower case, a run of other characters becomes one hyphen,
  // and hyphens at the ends go: "R&D Lead" with "[RD]" gives r-d-lead-rd.
  const Row rows[] = {
      {"Chief of Staff", "ML", "chief-of-staff-ml"},
      {"R&D Lead", "[RD]", "r-d-lead-rd"},
      {"Ärztin", "Ä", "rztin"},
      {"Dev Ops", "D O", "dev-ops-d-o"},
      {"  Lead  ", "", "lead"},
      {"\u212Aelvin", "X", "kelvin-x"},  // the Kelvin sign lower-cases to an ASCII k
  };
  for (const auto& row : rows) EXPECT_EQ(make_role_slug(seams, row.title, row.initials), row.slug) << row.title;
  EXPECT_EQ(world->next_id, 1u);  // no random draw for a non-empty slug

  // With nothing usable in title or initials the name comes from the counter, so two such roles
  // still get different slugs.
  EXPECT_EQ(make_role_slug(seams, "---", "!!"), "role-00000001");
  EXPECT_EQ(make_role_slug(seams, "", ""), "role-00000002");
}

TEST(BareRoleCode, TrimsBracketsOnly) {
  EXPECT_EQ(bare_role_code("[ML]"), "ML");
  EXPECT_EQ(bare_role_code("[[ML]]"), "ML");
  EXPECT_EQ(bare_role_code(" [ML]"), " [ML");
  EXPECT_EQ(bare_role_code("[]"), "");
  EXPECT_EQ(bare_role_code("M[L]"), "M[L");
}

}  // namespace
}  // namespace zelk::onboarding
