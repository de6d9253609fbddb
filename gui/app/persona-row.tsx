import { memo } from "react";
import type { Persona } from "../core/store/records";
import { Avatar, Button, mergeClassNames, HealthSparkline, pickStatusTone, StatusDot } from "../core/ui";

export interface PersonaRowProps {
  persona: Persona;
  collapsed: boolean;
  active: boolean;
  avatarStyle: string;
  depth: 0 | 1;
  onSelect: (roleCode: string) => void;
}

// A pushed update brings the team anew, each unchanged member the same record as before: a row
// whose member, place and state did not change is the same drawing.
export const PersonaRow = memo(function PersonaRow({ persona, collapsed, active, avatarStyle, depth, onSelect }: PersonaRowProps) {
  const tone = pickStatusTone(persona.status);
  const chief = persona.roleCode === "[COS]";
  const health = Math.round(persona.health ?? 100);
  const avatar = <Avatar seed={persona.name} style={avatarStyle} className="h-6 w-6 bg-secondary" />;
  if (collapsed) {
    return (
      <button
        type="button"
        aria-label={`${persona.name}, ${persona.title ?? ""}`}
        title={`${persona.name} · ${persona.title ?? ""} · ${persona.harness ?? ""} · health ${health}`}
        className={mergeClassNames("relative mx-auto flex rounded-full p-1 hover:bg-secondary", active && "bg-secondary")}
        onClick={() => onSelect(persona.roleCode)}
      >
        {avatar}
        <StatusDot tone={tone} size={6} className="absolute bottom-0.5 right-0.5" />
      </button>
    );
  }
  return (
    <Button
      variant="ghost"
      size="bare"
      data-role-code={persona.roleCode}
      className={mergeClassNames(
        "flex w-full items-center gap-2 rounded-md px-2 py-1.5 text-left",
        depth === 1 && "pl-6",
        active ? "bg-secondary" : chief && "bg-primary/5",
      )}
      onClick={() => onSelect(persona.roleCode)}
    >
      {avatar}
      <span className="min-w-0 flex-1">
        <bdi className={mergeClassNames("block truncate text-xs font-medium", chief && "text-primary")}>{persona.name}</bdi>
        <span className="block truncate text-[10px] text-muted-foreground">
          <bdi>{persona.title ?? ""}</bdi> · <bdi>{persona.harness ?? ""}</bdi>
        </span>
      </span>
      <HealthSparkline
        values={persona.healthSparkline ?? []}
        width={32}
        height={12}
        drifting={tone === "destructive"}
        className="text-primary"
      />
      <span className="font-mono text-[10px] tabular-nums text-muted-foreground">{health}</span>
      <StatusDot tone={tone} size={5} />
    </Button>
  );
});
