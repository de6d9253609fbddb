// "Team status": who is working on what, and who is ready when needed.

import type { AvatarStyle } from "../../core/store/records";
import { Avatar, Eyebrow, StatusDot } from "../../core/ui";
import { teamStatusLine, type TeamStatusRow } from "./team-status";

export function TeamStatusColumn({ rows, avatarStyle }: { rows: readonly TeamStatusRow[]; avatarStyle: AvatarStyle }) {
  return (
    <section aria-label="Team status" className="min-w-0 rounded-lg border border-border/60 bg-card/40 p-3">
      <Eyebrow as="h2">Team status</Eyebrow>
      <ul className="mt-2 flex flex-col gap-2.5">
        {rows.map((row) => (
          <li key={row.key} className="flex min-w-0 items-start gap-2">
            <Avatar seed={row.name} style={avatarStyle} className="mt-0.5 h-6 w-6 shrink-0 rounded-full bg-secondary" />
            <div className="min-w-0 flex-1">
              <div className="flex items-center gap-1.5 text-xs">
                <bdi className="truncate font-medium">{row.name}</bdi>
                <StatusDot tone={row.working ? "primary" : "muted"} pulse={row.working} />
              </div>
              <div className="truncate text-[11px] text-muted-foreground">{row.role}</div>
              <div className="text-[11px] text-foreground/80 daemon-text">{teamStatusLine(row)}</div>
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}
