// "Skills": the tools assigned to this teammate.

import { rowKey } from "../../../../core/ui";
import type { Skill } from "../../../../core/store/records";
import { AgentSection } from "./agent-section";

export interface SkillsSectionProps {
  name: string;
  harness?: string;
  skills: readonly Skill[];
  open: boolean;
  onToggle: () => void;
}

export function SkillsSection({ name, harness, skills, open, onToggle }: SkillsSectionProps) {
  return (
    <AgentSection title="Skills" value={`${skills.length} assigned`} open={open} onToggle={onToggle}>
      {skills.length === 0 ? (
        <p className="text-xs text-muted-foreground">No connected tools assigned yet.</p>
      ) : (
        <ul className="flex flex-wrap gap-1.5" aria-label="Assigned skills">
          {skills.map((s, i, all) => (
            <li key={rowKey(all, i, "id")} className="rounded-full border border-border px-2 py-0.5 text-[11px] daemon-text">
              <bdi>{s.name}</bdi>{" "}
              <span className="text-muted-foreground">
                · <bdi>{s.harness}</bdi>
              </span>
            </li>
          ))}
        </ul>
      )}
      <p className="mt-2 text-[10px] text-muted-foreground">
        ULVEK verifying tool use · <bdi>{name}</bdi> runs on <bdi>{harness}</bdi>
      </p>
    </AgentSection>
  );
}
