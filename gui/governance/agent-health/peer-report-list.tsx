// The peer reports filed against an agent, each with who filed it, how severe and when.

import type { DriftSweepEntry } from "../../core/tables/types";
import { formatClockTime } from "../../core/ui";
import { peerReportsOf, twoDecimals } from "./drift-values";

function clockOf(timestamp: number | string | undefined): string {
  if (timestamp === undefined || timestamp === "") return "—";
  const ms = typeof timestamp === "number" ? timestamp : Date.parse(timestamp);
  return Number.isFinite(ms) ? formatClockTime(ms, { seconds: true }) : "—";
}

export function PeerReportList({ entry }: { entry: DriftSweepEntry }) {
  const reports = peerReportsOf(entry);
  return (
    <section aria-label="Peer Reports" className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">Peer Reports ({reports.length})</h3>
      {reports.length === 0 ? (
        <p className="font-mono text-[11px] text-muted-foreground">no peer reports</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {reports.map((r, i) => (
            <li key={i} className="rounded-md border border-border/40 bg-card/40 p-2 text-xs">
              <div className="daemon-text">
                <bdi>{r.reason}</bdi>
              </div>
              <div className="font-mono text-[10px] text-muted-foreground daemon-text">
                from <bdi>{r.reporter}</bdi> · severity {twoDecimals(r.severity)} · {clockOf(r.timestamp)}
              </div>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
