// The project's memory grouped by the agent that wrote it.

import { Brain } from "lucide-react";
import { useAllMemory, useOwnerAvatarStyle, usePersonas } from "../../../core/store";
import { Avatar, mergeClassNames, type PanelViewProps, rowKey } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { PanelShell } from "./panel-shell";
import { groupMemory, memoryLine, plural } from "./reading/memory-values";

export function MemoryPanel(_props: PanelViewProps) {
  const { openPanel } = useDashboardValues();
  const entries = useAllMemory();
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const groups = groupMemory(entries);
  return (
    <PanelShell
      testId="memory-panel"
      icon={<Brain className="h-5 w-5" aria-hidden="true" />}
      title="Project Memory"
      subtitle="What your team knows"
    >
      <p className="text-xs text-muted-foreground">
        {plural(entries.length, "entry", "entries")} across {groups.length} agents
      </p>
      <p className="text-sm text-muted-foreground">
        Every fact, decision, and context your agents have committed to memory. Entries are ULVEK-signed and tagged by source agent.
        Inherited entries came from a previous agent that was swapped out. The knowledge transfers, even when the agent changes.
      </p>
      {entries.length === 0 ? (
        <section className="rounded-lg border border-border/50 bg-card/30 p-4">
          <p className="text-sm font-medium">No memories yet</p>
          <p className="text-xs text-muted-foreground">Your agents will start building memory as they work.</p>
        </section>
      ) : (
        <>
          {groups.map((group, i, all) => {
            const persona = personas.find((p) => p.roleCode === group.roleCode);
            return (
              <section
                key={rowKey(all, i, "roleCode")}
                aria-label={persona?.name || group.roleCode}
                className="rounded-lg border border-border/50 bg-card/30"
              >
                <button
                  type="button"
                  disabled={!persona}
                  className="flex w-full items-center gap-3 px-3 py-2 text-left enabled:hover:bg-secondary"
                  onClick={() => persona && openPanel({ kind: "agent", roleCode: persona.roleCode })}
                >
                  <Avatar
                    seed={persona?.name || group.roleCode}
                    style={avatarStyle}
                    className="h-7 w-7 shrink-0 rounded-full bg-secondary"
                  />
                  <span className="min-w-0 flex-1">
                    <span className="block text-sm font-medium daemon-text">
                      <bdi>{persona?.name || group.roleCode}</bdi>
                    </span>
                    <span className="block text-[11px] text-muted-foreground">
                      <span className="font-mono">{group.roleCode}</span>
                      {persona?.harness && (
                        <>
                          {" "}
                          · <bdi>{persona.harness}</bdi>
                        </>
                      )}
                    </span>
                  </span>
                  <span className="shrink-0 text-[11px] text-muted-foreground">{plural(group.entries.length, "entry", "entries")}</span>
                </button>
                <ul className="flex flex-col gap-2 border-t border-border/40 px-3 py-2.5">
                  {group.entries.map((entry, i, all) => (
                    <li key={rowKey(all, i, "id")} className="flex gap-2">
                      <span
                        className={mergeClassNames(
                          "mt-1.5 h-1.5 w-1.5 shrink-0 rounded-full",
                          entry.inherited ? "bg-orange-400" : "bg-primary",
                        )}
                        aria-hidden="true"
                      />
                      <span className="min-w-0 flex-1">
                        <span className="block text-xs font-medium daemon-text" dir="auto">
                          {entry.title}
                        </span>
                        {entry.excerpt && (
                          <span className="block text-xs text-muted-foreground daemon-text" dir="auto">
                            {entry.excerpt}
                          </span>
                        )}
                        <span className="block font-mono text-[10px] text-muted-foreground daemon-text">{memoryLine(entry)}</span>
                      </span>
                    </li>
                  ))}
                </ul>
              </section>
            );
          })}
        </>
      )}
    </PanelShell>
  );
}
