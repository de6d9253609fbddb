import { rowKey } from "../../core/ui";
import { useMemo } from "react";
import { useOwnerAvatarStyle, usePersonas, useSkillAssignments, useSkills } from "../../core/store";
import { buildTeamSkills } from "./skills";
import { TeamSkillRow } from "./team-skill-row";
import { SKILLS_TEXTS } from "./texts";
import { useOpenRow } from "./use-open-row";

export function TeamSkillsCard() {
  const personas = usePersonas();
  const skills = useSkills();
  const assignments = useSkillAssignments();
  const avatarStyle = useOwnerAvatarStyle();
  const rows = useMemo(() => buildTeamSkills(personas, skills, assignments), [personas, skills, assignments]);
  const openRow = useOpenRow();
  return (
    <section aria-label={SKILLS_TEXTS.teamTitle}>
      <h2 className="text-sm font-medium">{SKILLS_TEXTS.teamTitle}</h2>
      {rows.length === 0 ? (
        <p className="mt-2 text-xs text-muted-foreground">{SKILLS_TEXTS.noTeam}</p>
      ) : (
        <ul className="mt-2 grid gap-2 lg:grid-cols-2" data-testid="team-skills">
          {rows.map((row, i, all) => {
            const key = rowKey(all, i, "roleCode");
            return (
              <TeamSkillRow
                key={key}
                row={row}
                avatarStyle={avatarStyle}
                expanded={openRow.isOpen(key)}
                onToggle={() => openRow.toggle(key)}
              />
            );
          })}
        </ul>
      )}
    </section>
  );
}
