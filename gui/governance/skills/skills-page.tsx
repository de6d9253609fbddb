// Which connected tools exist and which agent holds which, with the proof around each
// assignment. Read-only: the store's skills and assignments, nothing sent.

import { useMemo } from "react";
import { useSkillAssignments, useSkills } from "../../core/store";
import { PageFrame } from "../../core/ui";
import { LibraryCard } from "./library-card";
import { skillCounts } from "./skills";
import { TeamSkillsCard } from "./team-skills-card";
import { SAFETY_POINTS, SKILLS_FRAME, SKILLS_TEXTS } from "./texts";

function SafetyCard() {
  return (
    <section aria-label={SKILLS_TEXTS.safetyTitle} className="rounded-xl border border-border/50 bg-card/30 p-4">
      <h2 className="text-sm font-medium">{SKILLS_TEXTS.safetyTitle}</h2>
      <div className="mt-3 grid gap-3 md:grid-cols-3">
        {SAFETY_POINTS.map((point) => (
          <div key={point.title} className="min-w-0">
            <h3 className="text-xs font-medium text-primary">{point.title}</h3>
            <p className="mt-1 text-xs leading-relaxed text-muted-foreground">{point.text}</p>
          </div>
        ))}
      </div>
      <p className="mt-3 text-xs text-muted-foreground">
        <span className="text-foreground">{SKILLS_TEXTS.connectionTitle}</span> {SKILLS_TEXTS.connection}
      </p>
    </section>
  );
}

function Counters() {
  const skills = useSkills();
  const assignments = useSkillAssignments();
  const counts = useMemo(() => skillCounts(skills, assignments), [skills, assignments]);
  const items = [
    [counts.available, "available"],
    [counts.assignments, "assignments"],
    [counts.unassigned, "unassigned"],
    [counts.sources, "sources"],
  ] as const;
  return (
    <ul className="grid grid-cols-2 gap-2 sm:grid-cols-4" data-testid="skill-counters">
      {items.map(([n, label]) => (
        <li key={label} className="rounded-lg border border-border/50 bg-card/30 px-3 py-2 font-mono text-xs">
          <span className="text-base text-foreground">{n}</span> <span className="text-muted-foreground">{label}</span>
        </li>
      ))}
    </ul>
  );
}

export function SkillsPage() {
  return (
    <PageFrame eyebrow={SKILLS_FRAME.eyebrow} title={SKILLS_FRAME.title} subtitle={SKILLS_FRAME.subtitle}>
      <div className="space-y-6">
        <SafetyCard />
        <Counters />
        <TeamSkillsCard />
        <LibraryCard />
        <section aria-label={SKILLS_TEXTS.whyTitle} className="rounded-xl border border-border/50 bg-card/30 p-4">
          <h2 className="text-sm font-medium">{SKILLS_TEXTS.whyTitle}</h2>
          <p className="mt-1 text-xs leading-relaxed text-muted-foreground">{SKILLS_TEXTS.why}</p>
        </section>
      </div>
    </PageFrame>
  );
}
