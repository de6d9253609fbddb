// Memory: every entry the agent wrote or inherited, newest first.

import type { MemoryEntry } from "../../core/store/records";
import { rowKey } from "../../core/ui";
import { localDate } from "./agent-texts";

export function AgentMemoryTab({ memory }: { memory: readonly MemoryEntry[] }) {
  if (memory.length === 0) return <p className="text-sm text-muted-foreground">Nothing in the Vault yet.</p>;
  return (
    <ul className="flex flex-col gap-2">
      {memory.map((entry, i) => (
        <li key={rowKey(memory, i, "id")} className="rounded-md border border-border/50 bg-card/40 px-3 py-2">
          <div className="text-sm font-medium daemon-text">{entry.title}</div>
          {entry.excerpt && <p className="text-xs text-foreground/85 daemon-text">{entry.excerpt}</p>}
          <div className="mt-0.5 font-mono text-[10px] text-muted-foreground break-all">
            {entry.kind} · written {localDate(entry.writtenAt)} · sig {entry.signature}
          </div>
        </li>
      ))}
    </ul>
  );
}
