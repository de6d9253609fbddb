// One entry of a signed action log: its sentence, then its time to the second, JD hash and
// signature where it has them.

import type { AuditEntry } from "../../core/store/records";
import { formatLocaleTime } from "../../core/ulvek/display";

export function AuditEntryLine({ entry }: { entry: AuditEntry }) {
  return (
    <li className="text-xs">
      <div className="daemon-text">
        <bdi>{entry.sentence}</bdi>
      </div>
      <div className="font-mono text-[10px] text-muted-foreground daemon-text">
        {entry.at ? formatLocaleTime(entry.at, true) : ""}
        {entry.jdHash ? ` · JD ${entry.jdHash}` : ""}
        {entry.signature ? ` · sig ${entry.signature}` : ""}
      </div>
    </li>
  );
}
