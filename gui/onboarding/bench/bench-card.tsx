// One bench entry: who it is, how healthy, where it came from, and the way onto a team.

import { useState } from "react";
import { errorMessage } from "../../core/api";
import { controlRoomActions, storeSelectors, useOwnerAvatarStyle, useProject, useStore } from "../../core/store";
import type { BenchEntry } from "../../core/store/records";
import { Avatar, Button, ErrorNote, HealthSparkline, StatusDot } from "../../core/ui";
import { ProjectPicker } from "./project-picker";
import { benchTone, isSuggested, sourceLine } from "./bench-values";

const TONE_TEXT = { primary: "text-primary", muted: "text-muted-foreground", destructive: "text-destructive" } as const;

export function BenchCard({ entry }: { entry: BenchEntry }) {
  const style = useOwnerAvatarStyle();
  const nowMs = useStore(storeSelectors.nowMs);
  const current = useProject();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  const health = Math.round(entry.health ?? 0);
  // The tone follows the value itself: 79.6 shows as 80 but is below the bound.
  const tone = benchTone(entry.health ?? 0);
  const suggested = isSuggested(entry);
  const name = entry.name ?? "";

  const assign = async (then: () => void) => {
    setBusy(true);
    setError(null);
    try {
      await controlRoomActions.assignBenchedAgent(entry.id);
      then();
    } catch (failure) {
      setError(errorMessage(failure));
    } finally {
      setBusy(false);
    }
  };

  const addToProject = (projectId: string) => {
    setPicking(false);
    // The assignment goes to the current project's daemon; only once it is done does the
    // page switch (which reloads it), so the switch can never overtake it.
    void assign(() => {
      if (projectId !== current.id) controlRoomActions.switchProject(projectId);
    });
  };

  return (
    <li className="flex min-w-0 flex-col gap-2 rounded-lg border border-border bg-card/40 p-3" data-bench-id={entry.id}>
      <div className="flex min-w-0 items-start gap-3">
        <Avatar seed={name} style={style} className="h-9 w-9 shrink-0 rounded-full bg-secondary" />
        <div className="min-w-0 flex-1">
          <div className="flex min-w-0 flex-wrap items-baseline gap-x-2">
            <span className="font-medium [overflow-wrap:anywhere]">
              <bdi>{name}</bdi>
            </span>
            <span className="font-mono text-[10px] text-muted-foreground">{entry.roleCode}</span>
            <span className="text-[11px] text-muted-foreground">{entry.harness}</span>
          </div>
          <div className="text-xs [overflow-wrap:anywhere]">
            <bdi>{entry.title}</bdi>
          </div>
        </div>
        <div className={`flex shrink-0 items-center gap-2 ${TONE_TEXT[tone]}`}>
          <HealthSparkline values={entry.healthSparkline ?? []} width={48} height={14} drifting={tone === "destructive"} />
          <span className="font-mono text-sm tabular-nums" data-testid="bench-health">
            {health}
          </span>
          <StatusDot tone={tone} pulse={tone === "primary"} />
        </div>
      </div>
      {entry.reason && (
        <p className="text-xs leading-relaxed text-muted-foreground [overflow-wrap:anywhere]">
          <bdi>{entry.reason}</bdi>
        </p>
      )}
      {(entry.suggestedSkills ?? []).length > 0 && (
        <ul className="flex flex-wrap gap-1" aria-label="Suggested skills">
          {(entry.suggestedSkills ?? []).slice(0, 4).map((skill) => (
            <li key={skill} className="max-w-full rounded border border-border px-1.5 py-0.5 text-[10px] text-muted-foreground [overflow-wrap:anywhere]">
              <bdi>{skill}</bdi>
            </li>
          ))}
        </ul>
      )}
      <div className="flex flex-wrap items-center justify-between gap-2 font-mono text-[10px] text-muted-foreground">
        <span>ZELK {entry.signature}</span>
        <span className="[overflow-wrap:anywhere]">
          <bdi>{sourceLine(entry, nowMs)}</bdi>
        </span>
      </div>
      <div className="relative flex flex-wrap gap-2">
        <button
          type="button"
          disabled={busy}
          className="rounded-md bg-primary px-3 py-1.5 text-xs font-medium text-primary-foreground disabled:opacity-60"
          onClick={() => void assign(() => controlRoomActions.setCenterPanel({ kind: "team" }))}
        >
          {busy ? "Adding..." : suggested ? "Activate role" : "Add to team"}
        </button>
        {!suggested && (
          <Button
            size="large" className="rounded-md disabled:opacity-60"
            aria-expanded={picking}
            disabled={busy}
            onClick={() => setPicking((p) => !p)}
          >
            Add to project
          </Button>
        )}
        {picking && <ProjectPicker onPick={addToProject} />}
      </div>
      <ErrorNote text={error} />
    </li>
  );
}
