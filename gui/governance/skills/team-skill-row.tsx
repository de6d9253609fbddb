import { ShieldCheck } from "lucide-react";
import type { AvatarStyle } from "../../core/store";
import { Avatar, pickStatusTone, StatusDot } from "../../core/ui";
import { formatShortDate, type TeamSkillsRow } from "./skills";
import { ExpandableRow } from "./expandable-row";
import { SourceBadge } from "./source-badge";
import { SKILLS_TEXTS } from "./texts";

export interface TeamSkillRowProps {
  row: TeamSkillsRow;
  avatarStyle: AvatarStyle;
  expanded: boolean;
  onToggle(): void;
}

export function TeamSkillRow({ row, avatarStyle, expanded, onToggle }: TeamSkillRowProps) {
  const tone = pickStatusTone(row.status);
  const count = row.skills.length;
  return (
    <ExpandableRow
      expanded={expanded}
      onToggle={onToggle}
      align="center"
      detail={
        <div className="border-t border-border/40 px-3 pb-3 pt-2 text-xs">
          <p className="text-muted-foreground">
            <span className="text-primary">Mirel:</span> {row.mirelNote}
          </p>
          {count === 0 ? (
            <p className="mt-2 text-muted-foreground">{SKILLS_TEXTS.noTools}</p>
          ) : (
            <ul className="mt-2 space-y-2">
              {row.skills.map((skill, i) => (
                <li key={`${skill.id}-${i}`} className="min-w-0 rounded-md border border-border/40 p-2">
                  <div className="flex flex-wrap items-center gap-2">
                    <bdi className="font-medium daemon-text">{skill.name}</bdi>
                    <span className="text-muted-foreground">{skill.harness ?? SKILLS_TEXTS.sourcePending}</span>
                    <span className="inline-flex items-center gap-0.5 text-primary">
                      <ShieldCheck className="size-3" aria-hidden />
                      signed
                    </span>
                  </div>
                  <p className="mt-1 text-muted-foreground daemon-text">{skill.description ?? SKILLS_TEXTS.detailPending}</p>
                  <p className="mt-1 font-mono text-[10px] text-muted-foreground daemon-text">
                    assigned {formatShortDate(skill.assignedAt)} · sig {skill.signature}
                  </p>
                </li>
              ))}
            </ul>
          )}
        </div>
      }
    >
      <Avatar seed={row.name} style={avatarStyle} className="size-8 shrink-0 rounded-full bg-muted" />
      <span className="min-w-0 flex-1">
        <span className="block text-sm daemon-text">
          <bdi>{row.name}</bdi>
        </span>
        <span className="block text-[11px] text-muted-foreground daemon-text">
          <bdi>{row.title ?? ""}</bdi> · {row.harness}
        </span>
        <span className="mt-1 flex flex-wrap gap-1">
          {count === 0 ? (
            <span className="text-[11px] text-muted-foreground">{SKILLS_TEXTS.noSkills}</span>
          ) : (
            row.skills.map((skill, i) => <SourceBadge key={`${skill.id}-${i}`} source={skill.harness} text={skill.name} />)
          )}
        </span>
      </span>
      <span className="shrink-0 font-mono text-[11px] text-muted-foreground">
        {count} {count === 1 ? "skill" : "skills"}
      </span>
      <StatusDot tone={tone} pulse={tone === "primary"} />
    </ExpandableRow>
  );
}
