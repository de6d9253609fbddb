// The agent panel's head: who this is, how it is doing, and replace, rename and back.

import { useRef, useState } from "react";
import { controlRoomActions, storeSelectors, useStore } from "../../../../core/store";
import type { Persona } from "../../../../core/store/records";
import { Avatar, Button, mergeClassNames, formatTimeAgo, HealthSparkline, pickStatusTone, StatusDot } from "../../../../core/ui";
import { contextBarClass, contextLabel, contextTextClass } from "./agent-values";
import { RenameDialog } from "./rename-dialog";

export interface AgentHeaderProps {
  persona: Persona;
  agentId?: string;
  ctxPct: number | null | undefined;
  memories: number;
  avatarStyle: string;
  onBack: () => void;
}

export function AgentHeader({ persona, agentId, ctxPct, memories, avatarStyle, onBack }: AgentHeaderProps) {
  const nowMs = useStore(storeSelectors.nowMs);
  const [renaming, setRenaming] = useState(false);
  const renameButton = useRef<HTMLButtonElement>(null);
  const drifting = persona.status === "drifting";
  const tone = pickStatusTone(persona.status);
  const health = typeof persona.health === "number" ? Math.round(persona.health) : undefined;
  return (
    <header className="flex flex-wrap items-start gap-4">
      <Avatar
        seed={persona.name}
        style={avatarStyle}
        className={mergeClassNames(
          "h-14 w-14 shrink-0 rounded-full border-2 bg-secondary",
          drifting ? "border-destructive" : "border-border",
        )}
      />
      <div className="min-w-0 flex-1">
        <h2 className="text-lg font-medium daemon-text">
          <bdi>{persona.name}</bdi>
        </h2>
        <p className="text-xs text-muted-foreground daemon-text">
          <bdi>{persona.title}</bdi> · <bdi>{persona.harness}</bdi> · <span className="font-mono">{persona.roleCode}</span>
        </p>
        <div className="mt-2 flex flex-wrap items-center gap-x-4 gap-y-1 text-[11px]">
          <span className="flex items-center gap-1.5">
            <StatusDot tone={tone} pulse={tone === "primary"} />
            <span className={drifting ? "text-destructive" : undefined}>{persona.status}</span>
          </span>
          <span className="flex items-center gap-1.5">
            <HealthSparkline
              values={persona.healthSparkline ?? []}
              width={40}
              height={12}
              drifting={drifting}
              className={drifting ? undefined : "text-primary"}
            />
            <span className="font-mono">{health ?? "pending"}</span>
          </span>
          <span className="flex items-center gap-1.5">
            {typeof ctxPct === "number" && (
              <span className="block h-1 w-10 overflow-hidden rounded-full bg-muted">
                <span
                  className={mergeClassNames("block h-full", contextBarClass(ctxPct))}
                  style={{ width: `${Math.min(100, Math.max(0, ctxPct))}%` }}
                />
              </span>
            )}
            <span className={mergeClassNames("font-mono", contextTextClass(ctxPct))} data-testid="agent-ctx">
              {contextLabel(ctxPct)}
            </span>
          </span>
          <span className="text-muted-foreground">{memories} memories</span>
          {persona.joinedAt && formatTimeAgo(persona.joinedAt, nowMs) && (
            <span className="text-muted-foreground">joined {formatTimeAgo(persona.joinedAt, nowMs)}</span>
          )}
        </div>
      </div>
      <div className="flex shrink-0 flex-wrap gap-2">
        {persona.roleCode !== "[COS]" && (
          <button
            type="button"
            disabled={!agentId}
            className={mergeClassNames(
              "rounded border px-2.5 py-1 text-xs disabled:cursor-not-allowed disabled:opacity-50",
              drifting ? "animate-pulse border-destructive bg-destructive/15 text-destructive" : "border-border hover:bg-secondary",
            )}
            onClick={() => agentId && controlRoomActions.forceSwapAgent(agentId)}
          >
            Replace
          </button>
        )}
        <Button ref={renameButton} disabledLook="dimmed" onClick={() => setRenaming(true)}>
          Rename
        </Button>
        <Button disabledLook="dimmed" onClick={onBack}>
          ← Back
        </Button>
      </div>
      {renaming && (
        <RenameDialog
          name={persona.name}
          onRename={(name) => controlRoomActions.renamePersona(persona.roleCode, name)}
          onClose={() => setRenaming(false)}
          opener={renameButton}
        />
      )}
    </header>
  );
}
