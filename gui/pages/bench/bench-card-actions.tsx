// A bench entry's ways onto a team: onto this project's team, or (for an entry that is not a
// suggested role) onto another project picked from the list.

import { Button } from "../../core/ui";
import { ProjectPicker } from "./project-picker";

export interface BenchCardActionsProps {
  busy: boolean;
  /** A suggested role is activated here; it is not offered to other projects. */
  suggested: boolean;
  picking: boolean;
  onAddToTeam: () => void;
  onTogglePicker: () => void;
  onPickProject: (projectId: string) => void;
}

export function BenchCardActions({ busy, suggested, picking, onAddToTeam, onTogglePicker, onPickProject }: BenchCardActionsProps) {
  return (
    <div className="relative flex flex-wrap gap-2">
      <button
        type="button"
        disabled={busy}
        className="rounded-md bg-primary px-3 py-1.5 text-xs font-medium text-primary-foreground disabled:opacity-60"
        onClick={onAddToTeam}
      >
        {busy ? "Adding..." : suggested ? "Activate role" : "Add to team"}
      </button>
      {!suggested && (
        <Button size="large" className="rounded-md disabled:opacity-60" aria-expanded={picking} disabled={busy} onClick={onTogglePicker}>
          Add to project
        </Button>
      )}
      {picking && <ProjectPicker onPick={onPickProject} />}
    </div>
  );
}
