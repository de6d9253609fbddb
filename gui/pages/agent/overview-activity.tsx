// The overview's three latest-first lists: source activity, recent activity, recent memory.

import type { AuditEntry, MemoryEntry } from "../../core/store/records";
import { cn, formatClockTime } from "../../core/ui";
import { auditMetaLine } from "./agent-texts";
import { Card } from "./card";

export function SourceActivity({ audit, harness }: { audit: readonly AuditEntry[]; harness?: string }) {
  return (
    <Card title="Source activity">
      {audit.length === 0 ? (
        <p className="text-xs text-muted-foreground">No signed source activity yet.</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {audit.slice(0, 5).map((entry) => (
            <li key={entry.id} className="flex min-w-0 items-start gap-2 text-xs">
              <span
                className={cn("mt-1 h-2 w-2 shrink-0 rounded-full border border-primary", entry.signature && "bg-primary")}
                aria-hidden="true"
              />
              <span className="min-w-0 flex-1">
                <span className="text-[11px] text-muted-foreground">{harness} </span>
                <span className="break-words [overflow-wrap:anywhere]">{entry.sentence}</span>
                {entry.signature && <span className="block font-mono text-[10px] text-muted-foreground">sig {entry.signature}</span>}
              </span>
              <span className="shrink-0 text-[11px] text-muted-foreground">{entry.at ? formatClockTime(entry.at) : ""}</span>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

export function RecentActivity({ audit }: { audit: readonly AuditEntry[] }) {
  return (
    <Card title="Recent activity">
      {audit.length === 0 ? (
        <p className="text-xs text-muted-foreground">No activity yet.</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {audit.slice(0, 5).map((entry) => (
            <li key={entry.id} className="text-xs">
              <div className="break-words [overflow-wrap:anywhere]">{entry.sentence}</div>
              <div className="text-[11px] text-muted-foreground">{auditMetaLine(entry.at, entry.jdVersion, entry.signature ? "signed" : "")}</div>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

export function RecentMemory({ memory }: { memory: readonly MemoryEntry[] }) {
  return (
    <Card title="Recent memory">
      {memory.length === 0 ? (
        <p className="text-xs text-muted-foreground">Nothing in the Vault yet.</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {memory.slice(0, 5).map((entry) => (
            <li key={entry.id} className="text-xs">
              <div className="font-medium break-words [overflow-wrap:anywhere]">{entry.title}</div>
              {entry.excerpt && <div className="text-muted-foreground break-words [overflow-wrap:anywhere]">{entry.excerpt}</div>}
              <div className="text-[11px] text-muted-foreground">
                {entry.kind}
                {entry.inherited && " · inherited"}
              </div>
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}
