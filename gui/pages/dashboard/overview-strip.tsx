// The strip above the centre panel: the Chief of Staff's latest lines, project context,
// proof signals, work lanes and each persona's current work.

import { Check, Minus } from "lucide-react";
import type { OperatingLane, OperatingModel } from "../../core/operating/types";
import type { CenterPanel, LiveMessage, Persona, TodayBrief } from "../../core/store/records";
import { rewriteFinishedLine } from "../../core/tables/feeds";
import { renderLaneIcon } from "../../core/tables/lane-icons";
import { pickCardToneClass } from "../../core/tables/tasks";
import { Avatar, Button, cn, Eyebrow, formatTimeAgo, pickStatusTone, rowKey, StatusDot } from "../../core/ui";
import { continuityPanel, operatingLanePanel, proofSignalPanel } from "./panel-links";

export interface OverviewStripProps {
  height: number;
  feed: readonly LiveMessage[];
  chiefOfStaffName: string;
  personas: readonly Persona[];
  operating: OperatingModel;
  today: TodayBrief;
  avatarStyle: string;
  nowMs: number;
  openPanel: (panel: CenterPanel) => void;
}

function Heading({ children }: { children: React.ReactNode }) {
  return <Eyebrow className="mb-1">{children}</Eyebrow>;
}

function LaneCard({ lane, withIcon = false, onOpen }: { lane: OperatingLane; withIcon?: boolean; onOpen: () => void }) {
  return (
    <button
      type="button"
      title={`${lane.detail} ${lane.evidence}`}
      className={cn("rounded-md border p-2 text-left", pickCardToneClass(lane.tone))}
      onClick={onOpen}
    >
      <span className="flex items-center gap-1 text-[11px] text-muted-foreground">
        {withIcon && renderLaneIcon(lane.id)} {lane.label}
      </span>
      <span className="block text-sm font-medium">{lane.value}</span>
      <span className="block truncate text-[10px] text-muted-foreground">{lane.detail}</span>
    </button>
  );
}

export function OverviewStrip({ height, feed, chiefOfStaffName, personas, operating, today, avatarStyle, nowMs, openPanel }: OverviewStripProps) {
  const latest = feed.slice(-3).reverse();
  const context = operating.contextNarrative;
  return (
    // The strip's height is the dragged one while the column has room for it; in a short window
    // it gives way (it scrolls) so that the centre panel keeps its share.
    <section aria-label="Overview" className="min-h-0 shrink overflow-y-auto px-4 py-3" style={{ height }}>
      <div className="grid gap-3 lg:grid-cols-2">
        <div className="min-w-0 rounded-lg border border-border/60 bg-card/40 p-3">
          <div className="flex items-center gap-2">
            <Avatar seed={chiefOfStaffName} style={avatarStyle} className="h-6 w-6 bg-secondary" />
            <span className="min-w-0 text-sm font-medium wrap-anywhere"><bdi>{chiefOfStaffName}</bdi> is managing your team</span>
          </div>
          {latest.length === 0 ? (
            <p className="mt-2 text-xs text-muted-foreground">Spinning up — first updates landing in a moment.</p>
          ) : (
            <ul className="mt-2 flex flex-col gap-1">
              {latest.map((item, i, all) => (
                <li key={rowKey(all, i, "id")} className="truncate text-xs">
                  <bdi className="text-muted-foreground">{item.fromName}</bdi>
                  <span className="text-muted-foreground"> · </span>
                  <bdi>{rewriteFinishedLine(item)}</bdi>
                </li>
              ))}
            </ul>
          )}
        </div>

        <div className="min-w-0 rounded-lg border border-border/60 bg-card/40 p-3">
          <Heading>
            Project context <span className="text-primary">{context.domainLabel}</span>
          </Heading>
          <p className="text-xs">{context.subtitle}</p>
          <p className="mt-1 text-xs text-muted-foreground">{[context.mirelMomentum, context.strategicNote].filter(Boolean).join(" ")}</p>
          <div className="mt-2 flex flex-wrap gap-1.5">
            {context.continuity.slice(0, 4).map((entry, i, all) => (
              <Button
                size="small"
                key={rowKey(all, i, "id")}
                title={`${entry.label}: ${entry.detail}`}
                onClick={() => openPanel(continuityPanel(entry.id))}
              >
                <span className="text-muted-foreground">{entry.label}</span> {entry.value}
              </Button>
            ))}
          </div>
        </div>
      </div>

      {operating.proofSignals.length > 0 && (
        <div className="mt-3 grid grid-cols-2 gap-2 md:grid-cols-3 xl:grid-cols-6">
          {operating.proofSignals.map((signal) => (
            <LaneCard key={signal.id} lane={signal} withIcon onOpen={() => openPanel(proofSignalPanel(signal.id))} />
          ))}
        </div>
      )}

      {operating.operatingLanes.length > 0 && (
        <div className="mt-3">
          <Heading>
            Work lanes <span className="normal-case tracking-normal">current accountability</span>
          </Heading>
          <div className="grid grid-cols-2 gap-2 md:grid-cols-3 xl:grid-cols-5">
            {operating.operatingLanes.map((lane) => (
              <LaneCard key={lane.id} lane={lane} onOpen={() => openPanel(operatingLanePanel(lane.id))} />
            ))}
          </div>
        </div>
      )}

      <div className="mt-3">
        <Heading>
          Tasks{" "}
          <span className="normal-case tracking-normal">
            {today.counts.shipped} done · {today.counts.inFlight} active
          </span>
        </Heading>
        <ul className="flex flex-col gap-0.5">
          {personas.map((persona) => {
            const running = today.runningNow.find((r) => r.byName === persona.name);
            const shipped = today.shippedToday.find((s) => s.byName === persona.name);
            const drifting = persona.status === "drifting";
            const text = drifting
              ? "Drifting"
              : running
                ? running.summary
                : shipped
                  ? `Done: ${shipped.summary ?? ""}`
                  : "Standing by";
            return (
              <li key={persona.roleCode}>
                <button
                  type="button"
                  className={cn(
                    "flex w-full items-center gap-2 rounded px-2 py-1 text-left text-xs hover:bg-secondary",
                    drifting && "bg-destructive/10",
                  )}
                  onClick={() => openPanel({ kind: "agent", roleCode: persona.roleCode })}
                >
                  <StatusDot tone={pickStatusTone(persona.status)} pulse={!!running || drifting} />
                  <bdi className="w-28 shrink-0 truncate font-medium">{persona.name}</bdi>
                  <bdi className="min-w-0 flex-1 truncate text-muted-foreground">{text}</bdi>
                  <span className="shrink-0 font-mono text-[10px] text-muted-foreground">
                    {running ? (
                      running.eta || "Active"
                    ) : shipped ? (
                      <span className="inline-flex items-center gap-1 text-primary">
                        <Check className="h-3 w-3" /> {shipped.at ? formatTimeAgo(shipped.at, nowMs) : ""}
                      </span>
                    ) : drifting ? (
                      <span className="text-destructive">Needs attention</span>
                    ) : (
                      <Minus className="h-3 w-3" aria-hidden="true" />
                    )}
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      </div>
    </section>
  );
}
