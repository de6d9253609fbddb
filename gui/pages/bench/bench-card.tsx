// One bench entry: who it is, how healthy, where it came from, and the way onto a team.

import { useState } from "react";
import { errorMessage } from "../../core/api";
import { controlRoomActions, storeSelectors, useOwnerAvatarStyle, useProject, useStore } from "../../core/store";
import type { BenchEntry } from "../../core/store/records";
import { ErrorNote } from "../../core/ui";
import { BenchCardActions } from "./bench-card-actions";
import { BenchCardDetails } from "./bench-card-details";
import { BenchCardHeader } from "./bench-card-header";
import { isSuggested } from "./bench-values";

export function BenchCard({ entry }: { entry: BenchEntry }) {
  const style = useOwnerAvatarStyle();
  const nowMs = useStore(storeSelectors.nowMs);
  const current = useProject();
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [picking, setPicking] = useState(false);
  const suggested = isSuggested(entry);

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
      <BenchCardHeader entry={entry} avatarStyle={style} />
      <BenchCardDetails entry={entry} nowMs={nowMs} />
      <BenchCardActions
        busy={busy}
        suggested={suggested}
        picking={picking}
        onAddToTeam={() => void assign(() => controlRoomActions.setCenterPanel({ kind: "team" }))}
        onTogglePicker={() => setPicking((p) => !p)}
        onPickProject={addToProject}
      />
      <ErrorNote text={error} />
    </li>
  );
}
