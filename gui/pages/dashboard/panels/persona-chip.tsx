// A persona beside a row: avatar, name and a second line (its title by default).

import type { Persona } from "../../../core/store/records";
import { Avatar } from "../../../core/ui";

export interface PersonaChipProps {
  persona?: Pick<Persona, "name" | "title">;
  avatarStyle: string;
  /** The name shown, when it is not the persona's. */
  name?: string;
  detail?: string;
}

export function PersonaChip({ persona, avatarStyle, name, detail }: PersonaChipProps) {
  if (!persona) return <span className="shrink-0 text-[11px] text-muted-foreground">Unassigned</span>;
  return (
    <span className="flex max-w-[45%] shrink-0 items-center gap-2">
      <Avatar seed={persona.name} style={avatarStyle} className="h-6 w-6 shrink-0 rounded-full bg-secondary" />
      <span className="min-w-0 text-right">
        <span className="block truncate text-[11px] font-medium">
          <bdi>{name ?? persona.name}</bdi>
        </span>
        <span className="block truncate text-[10px] text-muted-foreground">
          <bdi>{detail ?? persona.title ?? ""}</bdi>
        </span>
      </span>
    </span>
  );
}
