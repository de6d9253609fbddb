import { Wrench } from "lucide-react";
import type { AvatarStyle, Persona, Skill, SkillAssignment } from "../../core/store";
import { Avatar, mergeClassNames } from "../../core/ui";
import { formatShortDate, harnessBadgeStyle } from "./skills";
import { ExpandableRow } from "./expandable-row";
import { SourceBadge } from "./source-badge";
import { SKILLS_TEXTS } from "./texts";

const ICON_TONE = { violet: "text-violet-300", emerald: "text-emerald-300", primary: "text-primary" } as const;

export interface LibraryRowProps {
  skill: Skill;
  assignments: readonly SkillAssignment[];
  personas: readonly Persona[];
  avatarStyle: AvatarStyle;
  expanded: boolean;
  onToggle(): void;
}

export function LibraryRow({ skill, assignments, personas, avatarStyle, expanded, onToggle }: LibraryRowProps) {
  const held = assignments.filter((a) => a.skillId === skill.id);
  const holders = held.flatMap((a) => personas.filter((p) => p.roleCode === a.roleCode).slice(0, 1));
  const source = skill.harness ?? "";
  return (
    <ExpandableRow
      expanded={expanded}
      onToggle={onToggle}
      align="start"
      detail={
        <div className="grid gap-3 border-t border-border/40 px-3 pb-3 pt-2 text-xs md:grid-cols-2">
          <div className="min-w-0">
            <h3 className="font-medium">Connection detail</h3>
            <dl className="mt-1 space-y-0.5 text-muted-foreground">
              <div className="flex gap-2">
                <dt>Source</dt>
                <dd className="daemon-text text-foreground">
                  <bdi>{source}</bdi>
                </dd>
              </div>
              <div className="flex gap-2">
                <dt>Skill ID</dt>
                <dd className="daemon-text font-mono text-foreground">{skill.id}</dd>
              </div>
              <div className="flex gap-2">
                <dt>Connected</dt>
                <dd className="text-foreground">{formatShortDate(skill.discoveredAt)}</dd>
              </div>
            </dl>
          </div>
          <div className="min-w-0">
            <h3 className="font-medium">Assigned to</h3>
            <ul className="mt-1 flex flex-wrap gap-1.5" data-testid="assigned-to">
              {holders.map((persona, i) => (
                <li
                  key={`${persona.roleCode}-${i}`}
                  className="inline-flex min-w-0 items-center gap-1.5 rounded-full border border-border/60 py-0.5 pl-0.5 pr-2"
                >
                  <Avatar seed={persona.name} style={avatarStyle} className="size-5 rounded-full bg-muted" />
                  <bdi className="daemon-text">{persona.name}</bdi>
                  <span className="text-muted-foreground">{persona.harness}</span>
                </li>
              ))}
            </ul>
          </div>
          <p className="text-muted-foreground md:col-span-2">
            <span className="text-foreground">{SKILLS_TEXTS.runtimeTitle}</span> {SKILLS_TEXTS.runtime}
          </p>
        </div>
      }
    >
      <Wrench className={mergeClassNames("mt-0.5 size-4 shrink-0", ICON_TONE[harnessBadgeStyle(skill.harness).tone])} aria-hidden />
      <span className="min-w-0 flex-1">
        <span className="flex flex-wrap items-center gap-2">
          <bdi className="text-sm daemon-text">{skill.name ?? skill.id}</bdi>
          <SourceBadge source={skill.harness} />
        </span>
        <span className="mt-0.5 block text-xs text-muted-foreground daemon-text">{skill.description ?? SKILLS_TEXTS.noDescription}</span>
        <span className="mt-0.5 block font-mono text-[10px] text-muted-foreground daemon-text">
          <bdi>{source}</bdi> · connected {formatShortDate(skill.discoveredAt)}
        </span>
      </span>
      <span className="shrink-0 font-mono text-[11px] text-muted-foreground">
        {held.length > 0 ? `${held.length} assigned` : "unassigned"}
      </span>
    </ExpandableRow>
  );
}
