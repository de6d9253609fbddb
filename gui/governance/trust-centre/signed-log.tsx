// Every audit entry, signed or not: the first fifteen when open.

import { rowKey } from "../../core/ui";
import { AuditEntryLine } from "./audit-entry-line";
import { CollapsibleSection } from "./collapsible-section";
import { SIGNED_LOG_NOTE } from "./trust-texts";
import { TrustNote } from "./trust-note";
import type { TrustData } from "./use-trust-data";

export const SIGNED_LOG_KEY = "ulvek-signed-log";
const SHOWN = 15;

export function SignedLog({ data }: { data: TrustData }) {
  const { isSectionOpen, toggleSectionOpen } = data.dashboard;
  return (
    <CollapsibleSection
      id={SIGNED_LOG_KEY}
      title="Signed Action Log"
      aside={`${data.audit.length} entries`}
      open={isSectionOpen(SIGNED_LOG_KEY, false)}
      onToggle={() => toggleSectionOpen(SIGNED_LOG_KEY, false)}
    >
      <div className="flex flex-col gap-2">
        <TrustNote question={'What does "signed" mean?'}>{SIGNED_LOG_NOTE}</TrustNote>
        <ul className="flex flex-col gap-1.5">
          {data.audit.slice(0, SHOWN).map((entry, i, all) => (
            <AuditEntryLine key={rowKey(all, i, "id")} entry={entry} />
          ))}
        </ul>
      </div>
    </CollapsibleSection>
  );
}
