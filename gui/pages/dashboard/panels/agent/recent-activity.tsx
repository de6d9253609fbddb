// "Recent activity": the role's latest signed audit sentences.

import { storeSelectors, useStore } from "../../../../core/store";
import type { AuditEntry } from "../../../../core/store/records";
import { formatTimeAgo, rowKey } from "../../../../core/ui";
import { AgentSection } from "./agent-section";

export const ACTIVITY_LIMIT = 5;

export function RecentActivity({ entries }: { entries: readonly AuditEntry[] }) {
  const nowMs = useStore(storeSelectors.nowMs);
  return (
    <AgentSection title="Recent activity" open>
      {entries.length === 0 ? (
        <p className="text-xs text-muted-foreground">No activity yet.</p>
      ) : (
        <ul className="flex flex-col gap-1.5">
          {entries.slice(0, ACTIVITY_LIMIT).map((entry, i, all) => (
            <li key={rowKey(all, i, "id")} className="text-xs">
              <p className="daemon-text">
                <bdi>{entry.sentence}</bdi>
              </p>
              <p className="font-mono text-[10px] text-muted-foreground">{entry.at ? formatTimeAgo(entry.at, nowMs) : ""} · verified</p>
            </li>
          ))}
        </ul>
      )}
    </AgentSection>
  );
}
