// The signed audit entries as the scope log: flagged ones red, the first ten when open.

import { mergeClassNames, rowKey } from "../../core/ui";
import { formatLocaleTime } from "../../core/ulvek/display";
import { CollapsibleSection } from "./collapsible-section";
import { scopeLogCount, actorName } from "./trust-values";
import type { TrustData } from "./use-trust-data";

export const SCOPE_LOG_KEY = "ulvek-scope-log";
const SHOWN = 10;

export function ScopeLog({ data }: { data: TrustData }) {
  const { isSectionOpen, toggleSectionOpen } = data.dashboard;
  const entries = data.signedEntries;
  return (
    <CollapsibleSection
      id={SCOPE_LOG_KEY}
      title="Scope Adherence Log"
      aside={scopeLogCount(entries.length, data.scopeViolations.length)}
      open={isSectionOpen(SCOPE_LOG_KEY, false)}
      onToggle={() => toggleSectionOpen(SCOPE_LOG_KEY, false)}
    >
      {entries.length === 0 ? (
        <p className="font-mono text-[11px] text-muted-foreground">no signed scope events yet</p>
      ) : (
        <ul className="flex flex-col gap-2">
          {entries.slice(0, SHOWN).map((entry, i) => {
            const flagged = entry.kind === "drift_flagged";
            return (
              <li key={rowKey(entries, i, "id")} className="flex gap-2 text-xs">
                <span
                  className={mergeClassNames("mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full", flagged ? "bg-destructive" : "bg-primary")}
                  aria-hidden="true"
                />
                <div className="min-w-0 flex-1">
                  <div className="flex items-start gap-2">
                    <span className="daemon-text flex-1">
                      <bdi>{entry.sentence}</bdi>
                    </span>
                    <span
                      className={mergeClassNames(
                        "shrink-0 rounded px-1.5 py-0.5 font-mono text-[9px] uppercase",
                        flagged ? "bg-destructive/15 text-destructive" : "bg-primary/15 text-primary",
                      )}
                    >
                      {flagged ? "Flagged" : "Signed"}
                    </span>
                  </div>
                  <div className="font-mono text-[10px] text-muted-foreground daemon-text">
                    <bdi>{actorName(entry.byRoleCode, data.personas)}</bdi>
                    {entry.jdHash ? ` · JD: "${entry.jdHash}"` : ""}
                    {` · sig ${entry.signature}`}
                    {entry.at ? ` · ${formatLocaleTime(entry.at)}` : ""}
                  </div>
                </div>
              </li>
            );
          })}
        </ul>
      )}
    </CollapsibleSection>
  );
}
