// "Health & ULVEK": the trust layer's view of this teammate, its context use and its memory.

import type { MemoryEntry } from "../../../../core/store/records";
import { count } from "../../../../core/operating/text";
import { mergeClassNames, rowKey } from "../../../../core/ui";
import { AgentSection } from "./agent-section";
import { contextWindowOf } from "./agent-tables";
import { contextBarClass, contextCaption, contextTokens } from "./agent-values";

export const MEMORY_PREVIEW = 5;

export interface HealthSectionProps {
  health?: number;
  drifting: boolean;
  harness?: string;
  ctxPct: number | null | undefined;
  observations: number;
  memory: readonly MemoryEntry[];
  open: boolean;
  onToggle: () => void;
}

function Card({ title, children }: { title: string; children: React.ReactNode }) {
  return (
    <div className="rounded-md border border-border/50 bg-background/30 p-2.5">
      <h4 className="font-mono text-[9px] uppercase tracking-[0.16em] text-muted-foreground">{title}</h4>
      <div className="mt-1 text-xs">{children}</div>
    </div>
  );
}

export function HealthSection({ health, drifting, harness, ctxPct, observations, memory, open, onToggle }: HealthSectionProps) {
  const shown = typeof health === "number" ? Math.round(health) : "pending";
  const window = contextWindowOf(harness);
  const known = typeof ctxPct === "number" && Number.isFinite(ctxPct);
  return (
    <AgentSection
      title="Health & ULVEK"
      value={`${shown} health · ULVEK ${drifting ? "needs review" : "healthy"}`}
      open={open}
      onToggle={onToggle}
    >
      <div className="grid gap-2 md:grid-cols-3">
        <Card title="ULVEK Trust">
          <p className={mergeClassNames("text-sm font-medium", drifting ? "text-destructive" : "text-primary")}>
            {drifting ? "Review" : "Active"}
          </p>
          <p className="mt-1 text-[11px] text-muted-foreground">
            The trust layer watches this teammate's behavior, proof, scope, and health signals without reading private work.
          </p>
          <p className="mt-1 font-mono text-[10px]">{count(observations, "observation")}</p>
        </Card>
        <Card title="Model Health">
          {known ? (
            <>
              <p className={mergeClassNames("text-sm font-medium", ctxPct > 80 && "text-destructive")}>{ctxPct}%</p>
              <p className="font-mono text-[10px] text-muted-foreground">{contextTokens(ctxPct, window)}</p>
              <span className="mt-1 block h-1 overflow-hidden rounded-full bg-muted">
                <span
                  className={mergeClassNames("block h-full", contextBarClass(ctxPct))}
                  style={{ width: `${Math.min(100, Math.max(0, ctxPct))}%` }}
                />
              </span>
              <p className="mt-1 text-[11px] text-muted-foreground">{contextCaption(ctxPct)}</p>
            </>
          ) : (
            <>
              <p className="text-sm text-muted-foreground">waiting for team activity</p>
              <p className="mt-1 text-[11px] text-muted-foreground">No live context-window metric exposed yet</p>
            </>
          )}
        </Card>
        <Card title="Memory">
          <p className="text-sm font-medium">{memory.length}</p>
          {memory.length === 0 ? (
            <p className="text-[11px] text-muted-foreground">No memories yet</p>
          ) : (
            <ul className="mt-1 flex flex-col gap-0.5">
              {memory.slice(0, MEMORY_PREVIEW).map((m, i) => (
                <li key={rowKey(memory, i, "id")} className="flex items-center gap-1.5 text-[11px]">
                  <span
                    className={mergeClassNames(
                      "h-1.5 w-1.5 shrink-0 rounded-full",
                      m.inherited ? "bg-orange-400" : "bg-muted-foreground/40",
                    )}
                    {...(m.inherited ? { role: "img", "aria-label": "inherited" } : { "aria-hidden": true })}
                  />
                  <span className="min-w-0 flex-1 truncate">
                    <bdi>{m.title}</bdi>
                  </span>
                  <span className="shrink-0 text-[10px] text-muted-foreground">{m.kind}</span>
                </li>
              ))}
              {memory.length > MEMORY_PREVIEW && (
                <li className="text-[10px] text-muted-foreground">+{memory.length - MEMORY_PREVIEW} more</li>
              )}
            </ul>
          )}
        </Card>
      </div>
    </AgentSection>
  );
}
