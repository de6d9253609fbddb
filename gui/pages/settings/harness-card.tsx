// One harness: its state, and the owner's own key for it.

import { useEffect, useRef, type KeyboardEvent } from "react";
import { Button, mergeClassNames } from "../../core/ui";
import { keyFieldHint, type HarnessEntry } from "./harness-catalogue";
import type { HarnessState } from "./harness-values";

export interface HarnessCardProps {
  entry: HarnessEntry;
  state: HarnessState;
  fieldOpen: boolean;
  typed: string;
  onType(text: string): void;
  onOpenField(): void;
  onCloseField(): void;
  onSave(): void;
  onRemove(): void;
  onScan(): void;
}

export function HarnessCard({
  entry,
  state,
  fieldOpen,
  typed,
  onType,
  onOpenField,
  onCloseField,
  onSave,
  onRemove,
  onScan,
}: HarnessCardProps) {
  const field = useRef<HTMLInputElement>(null);
  useEffect(() => {
    if (fieldOpen) field.current?.focus();
  }, [fieldOpen]);

  const onKey = (e: KeyboardEvent) => {
    if (e.key === "Enter" && typed.trim() !== "") onSave();
    if (e.key === "Escape") onCloseField();
  };

  return (
    <li className="flex min-w-0 flex-col gap-2 rounded-md border border-border bg-background/40 p-3" data-harness={entry.id}>
      <div className="flex min-w-0 items-start justify-between gap-2">
        <div className="min-w-0">
          <div className="truncate text-sm font-medium">{entry.name}</div>
          <div className="truncate text-[11px] text-muted-foreground">{entry.provider}</div>
        </div>
        {state.kind === "own" ? (
          <Button variant="link" size="text" className="shrink-0 text-destructive" onClick={onRemove}>
            Remove key
          </Button>
        ) : entry.keyVariable ? (
          <Button variant="link" size="text" className="shrink-0" onClick={onOpenField}>
            Add your key
          </Button>
        ) : (
          <span className="shrink-0 font-mono text-[10px] uppercase text-muted-foreground">Local</span>
        )}
      </div>
      <div
        className={mergeClassNames("text-xs", state.kind === "unused" ? "text-muted-foreground" : "text-foreground")}
        data-testid="harness-state"
      >
        {state.kind === "pool" && "via ZELK"}
        {state.kind === "unused" && "Not in use"}
        {state.kind === "own" && (
          <>
            Your key <span className="font-mono text-muted-foreground">{state.masked}</span>
          </>
        )}
      </div>
      {fieldOpen && (
        <div className="flex flex-wrap items-center gap-2">
          <input
            ref={field}
            type="password"
            autoComplete="off"
            aria-label={`${entry.name} API key`}
            placeholder={keyFieldHint(entry)}
            value={typed}
            onChange={(e) => onType(e.target.value)}
            onKeyDown={onKey}
            className="min-w-0 flex-1 rounded-md border border-border bg-background px-2 py-1 font-mono text-xs outline-none focus:border-primary/60"
          />
          <button type="button" className="rounded-md bg-primary px-2.5 py-1 text-xs text-primary-foreground" onClick={onSave}>
            Save
          </button>
          <button type="button" className="rounded-md border border-border px-2.5 py-1 text-xs" onClick={onCloseField}>
            Cancel
          </button>
        </div>
      )}
      {state.kind === "own" && (
        <Button variant="link" size="text" className="self-start" onClick={onScan}>
          Scan for existing {entry.name} sessions →
        </Button>
      )}
    </li>
  );
}
