// A bench entry's head: avatar, name, role code, harness and title, with its health.

import type { BenchEntry } from "../../core/store/records";
import { Avatar, HealthSparkline, StatusDot } from "../../core/ui";
import { benchTone } from "./bench-values";

const TONE_TEXT = { primary: "text-primary", muted: "text-muted-foreground", destructive: "text-destructive" } as const;

export function BenchCardHeader({ entry, avatarStyle }: { entry: BenchEntry; avatarStyle: string }) {
  const health = Math.round(entry.health ?? 0);
  // The tone follows the value itself: 79.6 shows as 80 but is below the bound.
  const tone = benchTone(entry.health ?? 0);
  const name = entry.name ?? "";
  return (
    <div className="flex min-w-0 items-start gap-3">
      <Avatar seed={name} style={avatarStyle} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
      <div className="min-w-0 flex-1">
        <div className="flex min-w-0 flex-wrap items-baseline gap-x-2">
          <span className="font-medium daemon-text">
            <bdi>{name}</bdi>
          </span>
          <span className="font-mono text-[10px] text-muted-foreground">{entry.roleCode}</span>
          <span className="text-[11px] text-muted-foreground">{entry.harness}</span>
        </div>
        <div className="text-xs daemon-text">
          <bdi>{entry.title}</bdi>
        </div>
      </div>
      <div className={`flex shrink-0 items-center gap-2 ${TONE_TEXT[tone]}`}>
        <HealthSparkline values={entry.healthSparkline ?? []} width={48} height={14} drifting={tone === "destructive"} />
        <span className="font-mono text-sm tabular-nums" data-testid="bench-health">
          {health}
        </span>
        <StatusDot tone={tone} pulse={tone === "primary"} />
      </div>
    </div>
  );
}
