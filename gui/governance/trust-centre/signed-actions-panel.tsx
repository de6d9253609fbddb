// What the trust layer signed: the signed and hash-verified counts, the scope violations it
// caught and the signed action log.

import { ChevronDown } from "lucide-react";
import { useState } from "react";
import type { AuditEntry } from "../../core/store/records";
import { mergeClassNames, rowKey } from "../../core/ui";
import { AuditEntryLine } from "./audit-entry-line";
import { formatLocaleTime } from "../../core/ulvek/display";

export interface ScopeViolation {
  agent: string;
  action: string;
  at?: string;
  jdClause: string;
  signature?: string;
}

export interface SignedActionsPanelProps {
  totalSigned: number;
  totalHash: number;
  scopeViolations: readonly ScopeViolation[];
  auditEntries: readonly AuditEntry[];
}

export const SIGNED_LOG_LIMIT = 20;

function Tile({ value, label, tone, onClick }: { value: number; label: string; tone?: string; onClick?: () => void }) {
  const body = (
    <>
      <span className={mergeClassNames("block font-mono text-xl", tone)}>{value.toLocaleString()}</span>
      <span className="block text-[11px] text-muted-foreground">{label}</span>
    </>
  );
  const frame = "rounded-md border border-border/50 bg-card/40 p-3 text-left";
  return onClick ? (
    <button type="button" className={mergeClassNames(frame, "hover:border-primary/40")} onClick={onClick}>
      {body}
    </button>
  ) : (
    <div className={frame}>{body}</div>
  );
}

export function SignedActionsPanel({ totalSigned, totalHash, scopeViolations, auditEntries }: SignedActionsPanelProps) {
  const [violationsOpen, setViolationsOpen] = useState(false);
  const [logOpen, setLogOpen] = useState(false);
  const violations = scopeViolations.length;
  return (
    <section aria-label="Signed actions" className="flex flex-col gap-3">
      <div className="grid grid-cols-3 gap-2">
        <Tile value={totalSigned} label="Actions Signed" />
        <Tile value={totalHash} label="Hash Verifications" />
        <Tile
          value={violations}
          label="Scope Violations"
          tone={violations > 0 ? "text-destructive" : undefined}
          onClick={() => setViolationsOpen(!violationsOpen)}
        />
      </div>

      {violationsOpen && violations > 0 && (
        <div className="rounded-md border border-destructive/40 bg-destructive/5 p-3" aria-label="Scope violation list" role="region">
          <div className="flex items-baseline justify-between gap-2">
            <h3 className="text-sm font-medium text-destructive">Scope Violations</h3>
            <span className="font-mono text-[10px] text-muted-foreground">{violations} violations detected</span>
          </div>
          <p className="mt-1 text-[11px] text-muted-foreground">
            Each violation is an action an agent attempted outside the boundaries of their job description. ULVEK caught these in real-time
            and logged them with a signature.
          </p>
          <ul className="mt-2 flex flex-col gap-1.5">
            {scopeViolations.map((v, i) => (
              <li key={`${v.signature ?? ""}-${i}`} className="text-xs">
                <div className="daemon-text">
                  <bdi className="font-medium">{v.agent}</bdi>: <bdi>{v.action}</bdi>
                </div>
                <div className="font-mono text-[10px] text-muted-foreground daemon-text">
                  {formatLocaleTime(v.at)} · JD clause: {v.jdClause} · sig {v.signature}
                </div>
              </li>
            ))}
          </ul>
        </div>
      )}

      <div className="rounded-md border border-border/50 bg-card/40">
        <button
          type="button"
          aria-expanded={logOpen}
          className="flex w-full items-center gap-2 px-3 py-2 text-left"
          onClick={() => setLogOpen(!logOpen)}
        >
          <span className="text-sm font-medium">Signed Action Log</span>
          <span className="font-mono text-[10px] text-muted-foreground">{auditEntries.length} entries</span>
          <ChevronDown
            className={mergeClassNames("ml-auto h-3.5 w-3.5 transition-transform", !logOpen && "-rotate-90")}
            aria-hidden="true"
          />
        </button>
        {logOpen && (
          <ul className="flex flex-col gap-1 border-t border-border/40 px-3 py-2" aria-label="Signed action log">
            {auditEntries.slice(0, SIGNED_LOG_LIMIT).map((entry, i, all) => (
              <AuditEntryLine key={rowKey(all, i, "id")} entry={entry} />
            ))}
          </ul>
        )}
      </div>
    </section>
  );
}
