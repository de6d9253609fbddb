// The right-hand column: the owner's inbox, the live feed, task progress and deliverables.

import { ChevronDown } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import type { Assumption, CenterPanel, Decision, LiveMessage, Persona } from "../../core/store/records";
import { rewriteFinishedLine } from "../../core/tables/feeds";
import { cleanTaskTitle, getTaskEta, labelTaskState, pickProgressBarClass, pickTaskStateTextClass } from "../../core/tables/tasks";
import { clamp, cn, DragHandle, formatTimeAgo } from "../../core/ui";
import { buildInboxAction } from "../../onboarding/inbox-action";
import { senderNameOf } from "./action-banner";
import type { Deliverable, TaskProgress } from "./computed";
import { startAutoScroll } from "./feed-scroll";
import { DASHBOARD_SIZES } from "./panel-links";
import { splitMentions } from "./prompt";

export interface RightColumnProps {
  width: number;
  inboxTitle: string;
  ownerLabel: string;
  decisions: readonly Decision[];
  assumptions: readonly Assumption[];
  feed: readonly LiveMessage[];
  personas: readonly Persona[];
  progress: TaskProgress;
  deliverables: readonly Deliverable[];
  nowMs: number;
  isSectionOpen: (key: string, fallback: boolean) => boolean;
  toggleSection: (key: string, fallback: boolean) => void;
  openPanel: (panel: CenterPanel) => void;
  onReviewAssumption: (id: string, status: "accepted" | "changed", note?: string) => void;
}

function Title({ children }: { children: React.ReactNode }) {
  return <div className="flex items-center gap-2 font-mono text-[10px] uppercase tracking-[0.2em] text-muted-foreground">{children}</div>;
}

export const TASK_PROGRESS_KEY = "right-task-progress";
export const DELIVERABLES_KEY = "right-deliverables";

export function RightColumn(props: RightColumnProps) {
  const { width, inboxTitle, ownerLabel, decisions, assumptions, feed, personas, progress, deliverables, nowMs, openPanel } = props;
  const [inboxHeight, setInboxHeight] = useState<number>(DASHBOARD_SIZES.inbox.initial);
  const [feedHeight, setFeedHeight] = useState<number>(DASHBOARD_SIZES.liveFeed.initial);
  const feedRef = useRef<HTMLDivElement>(null);
  useEffect(() => startAutoScroll(() => feedRef.current), []);

  const liveItems = feed.slice(-30).reverse();
  const progressOpen = props.isSectionOpen(TASK_PROGRESS_KEY, true);
  const deliverablesOpen = props.isSectionOpen(DELIVERABLES_KEY, false);
  const personaNamed = (name: string | undefined) => personas.find((p) => p.roleCode === name);

  return (
    <aside aria-label="Right column" className="flex min-h-0 shrink-0 flex-col border-l border-border" style={{ width }}>
      <section aria-label={inboxTitle} className="shrink-0 overflow-y-auto px-3 py-2" style={{ height: inboxHeight }}>
        <Title>
          {inboxTitle} <span className="text-primary">{decisions.length + assumptions.length}</span>
        </Title>
        {decisions.length + assumptions.length === 0 ? (
          <p className="mt-2 text-xs text-muted-foreground">No actions or assumptions waiting. The team is working — they’ll surface what needs you.</p>
        ) : (
          <ul className="mt-1 flex flex-col gap-1">
            {decisions.map((d) => {
              const card = buildInboxAction(d, senderNameOf(d, personas));
              return (
                <li key={d.id}>
                  <button type="button" className="w-full rounded border border-border/60 px-2 py-1.5 text-left hover:bg-secondary" onClick={() => openPanel({ kind: "inbox-item", id: d.id })}>
                    <span className="block font-mono text-[9px] uppercase tracking-[0.16em] text-primary">{card.eyebrow}</span>
                    <span className="block text-xs">{card.detail}</span>
                    <span className="block text-[10px] text-muted-foreground">
                      {senderNameOf(d, personas)} · {d.filedAt ? formatTimeAgo(d.filedAt, nowMs) : ""}
                    </span>
                  </button>
                </li>
              );
            })}
            {assumptions.map((a) => {
              const maker = personaNamed(a.madeBy);
              return (
                <li key={a.id} className="rounded border border-border/60 px-2 py-1.5">
                  <span className="block text-xs">{a.content}</span>
                  <span className="block text-[11px] text-muted-foreground">{a.reason}</span>
                  <span className="block text-[10px] text-muted-foreground">
                    {maker?.name || a.madeBy}
                    {maker?.harness ? ` ${maker.harness}` : ""} · {a.createdAt ? formatTimeAgo(a.createdAt, nowMs) : ""}
                  </span>
                  <span className="mt-1 flex gap-1.5">
                    <button type="button" className="rounded bg-primary/15 px-2 py-0.5 text-[11px] text-primary hover:bg-primary/25" onClick={() => props.onReviewAssumption(a.id, "accepted")}>
                      Accept
                    </button>
                    <button type="button" className="rounded border border-border px-2 py-0.5 text-[11px] hover:bg-secondary"
                      onClick={() => props.onReviewAssumption(a.id, "changed", `${ownerLabel} requested a different assumption.`)}>
                      Change
                    </button>
                  </span>
                </li>
              );
            })}
          </ul>
        )}
      </section>
      <DragHandle orientation="horizontal" label="Resize inbox" onStart={() => {
        const start = inboxHeight;
        return (_dx, dy) => setInboxHeight(clamp(start + dy, DASHBOARD_SIZES.inbox.min, DASHBOARD_SIZES.inbox.max));
      }} />

      <section aria-label="ZELK Live" className="flex shrink-0 flex-col px-3 py-2" style={{ height: feedHeight }}>
        <Title>
          <span className="relative flex h-2 w-2">
            <span className="absolute inline-flex h-full w-full animate-ping rounded-full bg-primary opacity-60" />
            <span className="relative inline-flex h-2 w-2 rounded-full bg-primary" />
          </span>
          ZELK Live
        </Title>
        <div ref={feedRef} className="mt-1 min-h-0 flex-1 overflow-y-auto" data-testid="live-feed">
          {liveItems.length === 0 ? (
            <p className="text-xs text-muted-foreground">Quiet for now. Team updates will appear here as work moves.</p>
          ) : (
            <ul className="flex flex-col gap-1.5">
              {liveItems.map((item, i) => (
                <li key={item.id} className={cn("text-xs", i === 0 && "animate-message-arrive")}>
                  <span className="font-medium">{item.fromName}</span>
                  <span className="ml-1 text-[10px] text-muted-foreground">{item.at ? formatTimeAgo(item.at, nowMs) : ""}</span>
                  <p className="text-foreground/90">
                    {splitMentions(rewriteFinishedLine(item), personas).map((part, j) =>
                      part.mention ? (
                        <span key={j} className="font-medium text-primary">{part.text}</span>
                      ) : (
                        <span key={j}>{part.text}</span>
                      ),
                    )}
                  </p>
                </li>
              ))}
            </ul>
          )}
        </div>
      </section>
      <DragHandle orientation="horizontal" label="Resize live feed" onStart={() => {
        const start = feedHeight;
        return (_dx, dy) => setFeedHeight(clamp(start + dy, DASHBOARD_SIZES.liveFeed.min, DASHBOARD_SIZES.liveFeed.max));
      }} />

      <div className="min-h-0 flex-1 overflow-y-auto px-3 py-2">
        <section aria-label="Task progress">
          <button type="button" aria-expanded={progressOpen} className="flex w-full items-center gap-2" onClick={() => props.toggleSection(TASK_PROGRESS_KEY, true)}>
            <Title>
              Task progress <span className="text-primary">{progress.percent}%</span>
            </Title>
            <ChevronDown className={cn("ml-auto h-3 w-3 transition-transform", !progressOpen && "-rotate-90")} />
          </button>
          {progressOpen && (
            <div className="mt-1">
              <button type="button" className="w-full rounded border border-border/60 px-2 py-1.5 text-left hover:bg-secondary" onClick={() => openPanel({ kind: "progress" })}>
                <span className="flex justify-between text-[11px]">
                  <span data-testid="progress-line">
                    {progress.done.length} done · {progress.outstanding.length} left
                  </span>
                  <span className="text-muted-foreground">{progress.total} total</span>
                </span>
                <span className="mt-1 block h-1 overflow-hidden rounded-full bg-muted">
                  <span className={cn("block h-full", pickProgressBarClass(progress.percent, progress.blockedRows.length))} style={{ width: `${clamp(progress.percent, 0, 100)}%` }} />
                </span>
              </button>
              <ul className="mt-1 flex flex-col">
                {progress.rows.length > 0
                  ? progress.rows.map((row) => {
                      const eta = getTaskEta(row.task);
                      return (
                        <li key={row.task.id}>
                          <button type="button" className="w-full truncate rounded px-1 py-0.5 text-left text-[11px] hover:bg-secondary"
                            onClick={() => openPanel(row.persona ? { kind: "agent", roleCode: row.persona.roleCode } : { kind: "vault" })}>
                            {row.index + 1}. {cleanTaskTitle(row.task.summary)}{" "}
                            <span className={pickTaskStateTextClass(row.displayState)}>{labelTaskState(row.displayState)}</span>
                            {row.persona && <span className="text-muted-foreground"> · {row.persona.name}</span>}
                            {eta && <span className="text-muted-foreground"> · {eta}</span>}
                          </button>
                        </li>
                      );
                    })
                  : personas.filter((p) => p.currentTask?.summary).length > 0
                    ? personas
                        .filter((p) => p.currentTask?.summary)
                        .map((p, i) => (
                          <li key={p.roleCode} className="px-1 py-0.5 text-[11px]">
                            {i + 1}. {p.currentTask!.summary}{" "}
                            <span className="text-primary">Working · {p.name}{p.currentTask!.eta ? ` · ${p.currentTask!.eta}` : ""}</span>
                          </li>
                        ))
                    : <li className="px-1 py-0.5 text-[11px] text-muted-foreground">First tasks will appear here as Mirel starts the run.</li>}
              </ul>
              <button type="button" className="mt-1 text-[11px] text-primary hover:underline" onClick={() => openPanel({ kind: "progress" })}>
                See all
              </button>
            </div>
          )}
        </section>

        <section aria-label="Deliverables" className="mt-3">
          <button type="button" aria-expanded={deliverablesOpen} className="flex w-full items-center gap-2" onClick={() => props.toggleSection(DELIVERABLES_KEY, false)}>
            <Title>
              Deliverables <span className="text-primary">{deliverables.length}</span>
            </Title>
            <ChevronDown className={cn("ml-auto h-3 w-3 transition-transform", !deliverablesOpen && "-rotate-90")} />
          </button>
          {deliverablesOpen &&
            (deliverables.length === 0 ? (
              <p className="mt-1 text-[11px] text-muted-foreground">Deliverables will land here when work ships.</p>
            ) : (
              <div className="mt-1">
                <div className="text-[10px] text-muted-foreground">Shipped</div>
                <ul>
                  {deliverables.slice(0, 5).map((d) => (
                    <li key={d.taskId}>
                      <button type="button" className="w-full truncate rounded px-1 py-0.5 text-left text-[11px] hover:bg-secondary" onClick={() => openPanel({ kind: "artifact", name: d.name })}>
                        {d.name} <span className="text-muted-foreground">· {d.by} · {d.time}</span>
                      </button>
                    </li>
                  ))}
                </ul>
              </div>
            ))}
        </section>
      </div>
    </aside>
  );
}
