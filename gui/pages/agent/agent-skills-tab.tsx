// Skills: what the agent may invoke, and what its harness offers that it has not been given.
// This is the one place where skills are assigned and removed.

import { Button, rowKey } from "../../core/ui";
import { controlRoomActions } from "../../core/store";
import type { Persona, Skill } from "../../core/store/records";
import { canInvokeLine } from "./agent-texts";

export interface AgentSkillsTabProps {
  persona: Persona;
  assigned: readonly Skill[];
  harnessSkills: readonly Skill[];
}

function SkillRow({ skill, action, onAction }: { skill: Skill; action: "remove" | "assign"; onAction: () => void }) {
  return (
    <li className="flex items-start gap-3 rounded-md border border-border/50 bg-card/40 px-3 py-2" data-testid={`skill-${action}`}>
      <div className="min-w-0 flex-1">
        <div className="flex flex-wrap items-baseline gap-x-2 text-sm">
          <span className="font-medium">{skill.name}</span>
          <span className="text-[11px] text-muted-foreground">{skill.harness}</span>
        </div>
        <p className="text-xs text-muted-foreground daemon-text">{skill.description || "No harness description provided."}</p>
      </div>
      <Button className="shrink-0 rounded-md" onClick={onAction}>
        {action}
      </Button>
    </li>
  );
}

export function AgentSkillsTab({ persona, assigned, harnessSkills }: AgentSkillsTabProps) {
  const assignedIds = new Set(assigned.map((s) => s.id));
  const available = harnessSkills.filter((s) => !assignedIds.has(s.id));
  const toggle = (skill: Skill) => controlRoomActions.toggleSkillAssignment(skill.id, persona.roleCode);
  return (
    <div className="flex flex-col gap-5">
      <section aria-label="Assigned skills">
        <h2 className="text-sm font-medium">Assigned skills · {assigned.length}</h2>
        <p className="mt-0.5 text-xs text-muted-foreground">{canInvokeLine(persona.name, assigned.length)}</p>
        {assigned.length === 0 ? (
          <p className="mt-2 text-xs text-muted-foreground">No tools assigned yet. Connected tools appear below after they report in.</p>
        ) : (
          <ul className="mt-2 flex flex-col gap-1.5">
            {assigned.map((skill, i, all) => (
              <SkillRow key={rowKey(all, i, "id")} skill={skill} action="remove" onAction={() => toggle(skill)} />
            ))}
          </ul>
        )}
      </section>
      {available.length > 0 && (
        <section aria-label="Available skills">
          <h2 className="text-sm font-medium">
            Available from {persona.harness} · {available.length}
          </h2>
          <p className="mt-0.5 text-xs text-muted-foreground">
            Compatible skills not yet assigned to {persona.name}. Mirel will confirm JD fit before activation.
          </p>
          <ul className="mt-2 flex flex-col gap-1.5">
            {available.map((skill, i, all) => (
              <SkillRow key={rowKey(all, i, "id")} skill={skill} action="assign" onAction={() => toggle(skill)} />
            ))}
          </ul>
        </section>
      )}
      <div className="rounded-md border border-dashed border-border/60 p-3 text-xs text-muted-foreground">
        <div className="font-medium text-foreground">Tools come from the active source</div>
        <p className="mt-0.5">
          {persona.name} runs on {persona.harness}. Assignments are written to the local project files and show up with a signature in the
          audit chain.
        </p>
      </div>
    </div>
  );
}
