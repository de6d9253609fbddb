// An agent's name and, below it, its role code and harness: one line each, cut short when too long.

import type { Persona } from "../../core/store/records";

export function AgentNameLines({ persona }: { persona: Pick<Persona, "name" | "roleCode" | "harness"> }) {
  return (
    <>
      <div className="truncate text-sm font-medium">
        <bdi>{persona.name}</bdi>
      </div>
      <div className="truncate font-mono text-[10px] text-muted-foreground">
        {persona.roleCode}
        {persona.harness ? ` · ${persona.harness}` : ""}
      </div>
    </>
  );
}
