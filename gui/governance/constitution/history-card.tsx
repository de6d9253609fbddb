import { useState } from "react";
import { Button, mergeClassNames } from "../../core/ui";
import { formatMinutesAgo, shortenHash } from "./derive";
import type { AmendmentRecord } from "./records";
import { SectionCard } from "./section-card";
import { SECTION_TEXTS } from "./texts";

const FIRST_SHOWN = 4;

export function HistoryCard({
  history,
  currentVersion,
  now,
}: {
  history: readonly AmendmentRecord[];
  currentVersion: number;
  now: number;
}) {
  const [expanded, setExpanded] = useState(false);
  const texts = SECTION_TEXTS.history;
  const shown = expanded ? history : history.slice(0, FIRST_SHOWN);
  return (
    <SectionCard title={texts.title} description={texts.description} className="lg:col-span-2">
      <ol className="space-y-2" data-testid="amendment-history">
        {shown.map((record, i) => (
          <li key={`${record.version}-${i}`} className="flex min-w-0 items-start gap-3 text-xs">
            <span
              className={mergeClassNames(
                "shrink-0 rounded-md border px-1.5 py-0.5 font-mono text-[10px]",
                record.version === currentVersion
                  ? "border-primary/60 bg-primary/10 text-primary"
                  : "border-border/60 text-muted-foreground",
              )}
            >
              v{record.version}
            </span>
            <div className="min-w-0">
              <div className="daemon-text">{record.change}</div>
              <div className="daemon-text mt-0.5 font-mono text-[10px] text-muted-foreground">
                by <bdi>{record.by}</bdi> · {formatMinutesAgo(record.at, now)} · <span title={record.hash}>{shortenHash(record.hash)}</span>
              </div>
            </div>
          </li>
        ))}
      </ol>
      {history.length > FIRST_SHOWN && (
        <Button variant="link" size="text" className="mt-2" onClick={() => setExpanded((v) => !v)}>
          {expanded ? "Show less" : `Show all ${history.length} amendments`}
        </Button>
      )}
    </SectionCard>
  );
}
