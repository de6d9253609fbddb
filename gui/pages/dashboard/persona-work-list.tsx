// The overview's task list: each persona's current work (running, done, drifting or standing
// by), opening the persona's panel; a big team's rows are drawn as they come into view.

import { Check, Minus } from "lucide-react";
import { memo, useMemo } from "react";
import type { CenterPanel, Persona, TodayBrief } from "../../core/store/records";
import { Button, mergeClassNames, Eyebrow, formatTimeAgo, pickStatusTone, rowKey, RowsInView, StatusDot } from "../../core/ui";

/** A row with the gap after it, in px (a big team is drawn as its rows come into view). */
const ROW_PITCH = 26;

export interface PersonaWorkListProps {
  personas: readonly Persona[];
  today: Pick<TodayBrief, "runningNow" | "shippedToday" | "counts">;
  nowMs: number;
  openPanel: (panel: CenterPanel) => void;
}

/** The first entry of each name: a persona's running or shipped work, found without a search per persona. */
function firstByName<T extends { byName?: string }>(entries: readonly T[]): Map<string, T> {
  const map = new Map<string, T>();
  for (const entry of entries) if (typeof entry.byName === "string" && !map.has(entry.byName)) map.set(entry.byName, entry);
  return map;
}

export function PersonaWorkList({ personas, today, nowMs, openPanel }: PersonaWorkListProps) {
  const running = useMemo(() => firstByName(today.runningNow), [today.runningNow]);
  const shipped = useMemo(() => firstByName(today.shippedToday), [today.shippedToday]);
  return (
    <div className="mt-3">
      <Eyebrow className="mb-1">
        Tasks{" "}
        <span className="normal-case tracking-normal">
          {today.counts.shipped} done · {today.counts.inFlight} active
        </span>
      </Eyebrow>
      <RowsInView
        as="ul"
        className="flex flex-col gap-0.5"
        count={personas.length}
        estimatedPitch={ROW_PITCH}
        row={(i) => {
          const persona = personas[i];
          const run = running.get(persona.name);
          const ship = shipped.get(persona.name);
          return (
            <PersonaWorkRow
              key={rowKey(personas, i, "roleCode")}
              persona={persona}
              running={run !== undefined}
              runningSummary={run?.summary}
              runningEta={run?.eta}
              shipped={ship !== undefined}
              shippedSummary={ship?.summary}
              shippedAgo={ship?.at ? formatTimeAgo(ship.at, nowMs) : ""}
              openPanel={openPanel}
            />
          );
        }}
      />
    </div>
  );
}

interface PersonaWorkRowProps {
  persona: Persona;
  running: boolean;
  runningSummary: string | undefined;
  runningEta: string | undefined;
  /** Whether the persona shipped a task today. */
  shipped: boolean;
  shippedSummary: string | undefined;
  shippedAgo: string;
  openPanel: (panel: CenterPanel) => void;
}

/** One persona's line; drawn again only when what it shows changed. */
const PersonaWorkRow = memo(function PersonaWorkRow({
  persona,
  running,
  runningSummary,
  runningEta,
  shipped,
  shippedSummary,
  shippedAgo,
  openPanel,
}: PersonaWorkRowProps) {
  const drifting = persona.status === "drifting";
  const text = drifting ? "Drifting" : running ? runningSummary : shipped ? `Done: ${shippedSummary ?? ""}` : "Standing by";
  return (
    <li>
      <Button
        variant="ghost"
        size="row"
        className={mergeClassNames("flex items-center gap-2 py-1", drifting && "bg-destructive/10")}
        onClick={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
      >
        <StatusDot tone={pickStatusTone(persona.status)} pulse={running || drifting} />
        <bdi className="w-28 shrink-0 truncate font-medium">{persona.name}</bdi>
        <bdi className="min-w-0 flex-1 truncate text-muted-foreground">{text}</bdi>
        <span className="shrink-0 font-mono text-[10px] text-muted-foreground">
          {running ? (
            runningEta || "Active"
          ) : shipped ? (
            <span className="inline-flex items-center gap-1 text-primary">
              <Check className="h-3 w-3" /> {shippedAgo}
            </span>
          ) : drifting ? (
            <span className="text-destructive">Needs attention</span>
          ) : (
            <Minus className="h-3 w-3" aria-hidden="true" />
          )}
        </span>
      </Button>
    </li>
  );
});
