import { rowKey } from "../../core/ui";
import { useMemo, useState } from "react";
import { useOwnerAvatarStyle, usePersonas, useSkillAssignments, useSkills } from "../../core/store";
import { buildTeamSkills } from "./skills";
import { TeamSkillRow } from "./team-skill-row";
import { SKILLS_TEXTS } from "./texts";

export function TeamSkillsCard() {
  const personas = usePersonas();
  const skills = useSkills();
  const assignments = useSkillAssignments();
  const avatarStyle = useOwnerAvatarStyle();
  const rows = useMemo(() => buildTeamSkills(personas, skills, assignments), [personas, skills, assignments]);
  const [expanded, setExpanded] = useState<string | null>(null);
  return (
    <section aria-label={SKILLS_TEXTS.teamTitle}>
      <h2 className="text-sm font-medium">{SKILLS_TEXTS.teamTitle}</h2>
      {rows.length === 0 ? (
        <p className="mt-2 text-xs text-muted-foreground">{SKILLS_TEXTS.noTeam}</p>
      ) : (
        <ul className="mt-2 grid gap-2 lg:grid-cols-2" data-testid="team-skills">
          {rows.map((row, i, all) => (
            <TeamSkillRow
              key={rowKey(all, i, "roleCode")}
              row={row}
              avatarStyle={avatarStyle}
              expanded={expanded === rowKey(all, i, "roleCode")}
              onToggle={() => setExpanded((open) => (open === rowKey(all, i, "roleCode") ? null : rowKey(all, i, "roleCode")))}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
