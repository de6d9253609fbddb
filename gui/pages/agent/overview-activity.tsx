// The overview's three latest-first lists: source activity, recent activity, recent memory.

import type { ReactNode } from "react";
import type { AuditEntry, MemoryEntry } from "../../core/store/records";
import { mergeClassNames, formatClockTime, rowKey } from "../../core/ui";
import { auditMetaLine } from "./agent-texts";
import { Card } from "./card";

const SHOWN = 5;

function LatestList<T extends { id: string }>(props: {
  title: string;
  entries: readonly T[];
  empty: string;
  rowClass?: string;
  row: (entry: T) => ReactNode;
}) {
  return (
    <Card title={props.title}>
      {props.entries.length === 0 ? (
        <p className="text-xs text-muted-foreground">{props.empty}</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {props.entries.slice(0, SHOWN).map((entry, i, all) => (
            <li key={rowKey(all, i, "id")} className={mergeClassNames("text-xs", props.rowClass)}>
              {props.row(entry)}
            </li>
          ))}
        </ul>
      )}
    </Card>
  );
}

export function SourceActivity({ audit, harness }: { audit: readonly AuditEntry[]; harness?: string }) {
  return (
    <LatestList
      title="Source activity"
      entries={audit}
      empty="No signed source activity yet."
      rowClass="flex min-w-0 items-start gap-2"
      row={(entry) => (
        <>
          <span
            className={mergeClassNames("mt-1 h-2 w-2 shrink-0 rounded-full border border-primary", entry.signature && "bg-primary")}
            aria-hidden="true"
          />
          <span className="min-w-0 flex-1">
            <span className="text-[11px] text-muted-foreground daemon-text">{harness} </span>
            <span className="daemon-text">{entry.sentence}</span>
            {entry.signature && <span className="block font-mono text-[10px] text-muted-foreground">sig {entry.signature}</span>}
          </span>
          <span className="shrink-0 text-[11px] text-muted-foreground">{entry.at ? formatClockTime(entry.at) : ""}</span>
        </>
      )}
    />
  );
}

export function RecentActivity({ audit }: { audit: readonly AuditEntry[] }) {
  return (
    <LatestList
      title="Recent activity"
      entries={audit}
      empty="No activity yet."
      row={(entry) => (
        <>
          <div className="daemon-text">{entry.sentence}</div>
          <div className="text-[11px] text-muted-foreground">
            {auditMetaLine(entry.at, entry.jdVersion, entry.signature ? "signed" : "")}
          </div>
        </>
      )}
    />
  );
}

export function RecentMemory({ memory }: { memory: readonly MemoryEntry[] }) {
  return (
    <LatestList
      title="Recent memory"
      entries={memory}
      empty="Nothing in the Vault yet."
      row={(entry) => (
        <>
          <div className="font-medium daemon-text">{entry.title}</div>
          {entry.excerpt && <div className="text-muted-foreground daemon-text">{entry.excerpt}</div>}
          <div className="text-[11px] text-muted-foreground">
            {entry.kind}
            {entry.inherited && " · inherited"}
          </div>
        </>
      )}
    />
  );
}
