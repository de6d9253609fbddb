// Every signed audit sentence of the project, newest first, from the store's audit list.

import { ShieldCheck } from "lucide-react";
import { useMemo } from "react";
import { useAudit } from "../../core/store";
import { PageFrame } from "../../core/ui";
import { auditLine, sortAudit } from "./audit";

export function AuditPage() {
  const audit = useAudit();
  const entries = useMemo(() => sortAudit(audit), [audit]);
  return (
    <PageFrame
      eyebrow="// audit"
      title="Every action, signed."
      subtitle="Each entry is signed against the active job description hash. Tampering breaks the chain. The named CEO is the only writer."
    >
      {entries.length === 0 ? (
        <p className="text-sm text-muted-foreground">No audit entries yet.</p>
      ) : (
        <ol className="space-y-2" data-testid="audit-list">
          {entries.map((entry, i) => (
            <li
              key={`${entry.id}-${i}`}
              className="flex min-w-0 items-start gap-3 rounded-lg border border-border/50 bg-card/30 px-3 py-2.5"
            >
              <ShieldCheck className="mt-0.5 size-4 shrink-0 text-primary" aria-hidden />
              <div className="min-w-0">
                <p className="text-sm leading-relaxed daemon-text [unicode-bidi:isolate]">{entry.sentence}</p>
                <p className="mt-0.5 font-mono text-[11px] text-muted-foreground daemon-text">{auditLine(entry)}</p>
              </div>
            </li>
          ))}
        </ol>
      )}
    </PageFrame>
  );
}
