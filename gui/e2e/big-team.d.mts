// Types of the big team (big-team.mjs).

/** The sample team's answers with `agents` roles and personas. */
export function teamOf(agents: number): Record<string, unknown> & {
  personas: { roleCode: string; name: string }[];
  roles: { role_slug: string; current_agent_id: string }[];
};
