// Health & drift: the rolling health, the thresholds, and whether ULVEK is watching closely.

import type { ControlRoomSettings, Persona } from "../../core/store/records";
import { mergeClassNames, Eyebrow, HealthSparkline, labelPersonaStatus, pickStatusTone } from "../../core/ui";

export function AgentHealthTab({ persona, settings }: { persona: Persona; settings: ControlRoomSettings }) {
  const destructive = pickStatusTone(persona.status) === "destructive";
  const who = `${persona.name} ${persona.roleCode} ${persona.harness ?? ""}`.trim();
  return (
    <div className="flex flex-col gap-4">
      <section aria-label="Health" className="rounded-lg border border-border/60 bg-card/40 p-4">
        <Eyebrow>rolling 60-minute health</Eyebrow>
        <div className="mt-2 flex items-center gap-4">
          <span className={mergeClassNames("text-3xl font-medium tabular-nums", destructive && "text-destructive")}>
            {persona.health ?? ""}
          </span>
          <span className={destructive ? "text-destructive" : "text-primary"}>
            <HealthSparkline values={persona.healthSparkline ?? []} width={220} height={48} drifting={destructive} />
          </span>
        </div>
        <p className="mt-2 text-xs text-muted-foreground">
          status: {labelPersonaStatus(persona.status) ?? persona.status} · alert at {settings.alertThreshold} · auto-swap at{" "}
          {settings.swapThreshold}
        </p>
      </section>
      {persona.status === "drifting" ? (
        <section aria-label="Health watch" className="rounded-lg border border-destructive/50 bg-destructive/10 p-4 text-sm">
          <div className="font-medium text-destructive">Health watch</div>
          <p className="mt-1 text-foreground/90">
            {who}'s behavior has drifted. ULVEK is watching closely and will auto-swap if health crosses {settings.swapThreshold}. Memory
            will be preserved.
          </p>
        </section>
      ) : (
        <p className="text-sm text-muted-foreground">No drift signals. {who} is on-lane.</p>
      )}
    </div>
  );
}
