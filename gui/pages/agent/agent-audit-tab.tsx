// Audit: every signed entry by this agent.

import { rowKey } from "../../core/ui";
import type { AuditEntry } from "../../core/store/records";
import { auditMetaLine } from "./agent-texts";

export function AgentAuditTab({ audit }: { audit: readonly AuditEntry[] }) {
  if (audit.length === 0) return <p className="text-sm text-muted-foreground">No audit entries yet.</p>;
  return (
    <ul className="flex flex-col gap-1.5">
      {audit.map((entry, i, all) => (
        <li key={rowKey(all, i, "id")} className="rounded-md border border-border/50 bg-card/40 px-3 py-2 text-xs">
          <div className="daemon-text">{entry.sentence}</div>
          <div className="mt-0.5 font-mono text-[10px] text-muted-foreground break-all">
            {auditMetaLine(entry.at, entry.jdVersion, entry.signature ? `sig ${entry.signature}` : "")}
          </div>
        </li>
      ))}
    </ul>
  );
}
