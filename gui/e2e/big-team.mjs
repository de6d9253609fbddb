// A big team for the page benchmark and the browser tests: the sample team grown to a given
// number of roles and personas, each answering the per-role and per-agent reads as the
// sample's do. Plain JavaScript, so the benchmark runs it with node alone.

import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const sample = JSON.parse(readFileSync(join(dirname(fileURLToPath(import.meta.url)), "fixtures", "sample-team.json"), "utf8"));

/** The sample team's answers with `agents` roles and personas: [COS] the sample's chief, then
 *  [P1]..., named "Agent 1"..., with roles role-1... held by agents ag_1... */
export function teamOf(agents) {
  const personas = Array.from({ length: agents }, (_, i) => ({
    ...sample.personas[i % sample.personas.length],
    roleCode: i === 0 ? "[COS]" : `[P${i}]`,
    name: i === 0 ? sample.personas[0].name : `Agent ${i}`,
  }));
  const roles = Array.from({ length: agents }, (_, i) => ({
    ...sample.roles[i % sample.roles.length],
    role_slug: i === 0 ? sample.roles[0].role_slug : `role-${i}`,
    title: i === 0 ? sample.roles[0].title : `Engineer ${i}`,
    current_agent_id: `ag_${i}`,
  }));
  return { ...sample, personas, roles };
}
