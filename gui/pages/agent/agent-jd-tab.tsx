// Job description: the active version with a Print button, and every version with its note.

import { Printer } from "lucide-react";
import type { JdVersion } from "../../core/store/records";
import { Button, mergeClassNames } from "../../core/ui";
import { Card } from "./card";
import { JdBodyView } from "./jd-body-view";

export interface AgentJdTabProps {
  activeJd?: JdVersion;
  history: readonly JdVersion[];
  /** Prints the window; the window's own print by default. */
  print?: () => void;
}

export function AgentJdTab({ activeJd, history, print = () => window.print() }: AgentJdTabProps) {
  if (!activeJd) return null;
  return (
    <div className="flex flex-col gap-4">
      <section aria-label="Active job description" className="rounded-lg border border-border/60 bg-card/40 p-4">
        <div className="flex items-center justify-between gap-3">
          <span className="min-w-0 truncate font-mono text-[11px] text-muted-foreground" title={activeJd.hash}>
            active · v{activeJd.version} · {activeJd.hash}
          </span>
          <Button className="flex shrink-0 items-center gap-1.5 rounded-md" onClick={print}>
            <Printer className="h-3.5 w-3.5" aria-hidden="true" />
            Print
          </Button>
        </div>
        <div className="mt-3">
          <JdBodyView body={activeJd.body ?? ""} />
        </div>
      </section>
      <Card title="Version history">
        <ul className="flex flex-col gap-1">
          {history.map((version, i) => (
            <li key={`${version.version}:${version.hash}:${i}`} className="flex min-w-0 items-center gap-3 text-xs">
              <span className="shrink-0 font-mono">v{version.version}</span>
              <span className="w-24 shrink-0 truncate font-mono text-muted-foreground" title={version.hash}>
                {version.hash}
              </span>
              <span className="min-w-0 flex-1 truncate">{version.changeNote || (version.isActive ? "active" : "previous")}</span>
              {version.isActive && (
                <span className={mergeClassNames("shrink-0 rounded-full bg-primary/15 px-2 py-0.5 text-[10px] text-primary")}>active</span>
              )}
            </li>
          ))}
        </ul>
      </Card>
    </div>
  );
}
