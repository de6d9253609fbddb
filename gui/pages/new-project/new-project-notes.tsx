// What the New Project form tells the owner about the team it will plan (once an intent is
// chosen) and the harnesses the new project starts on.

import { announcedTeamSize } from "./choices";

export function NewProjectNotes({ intent }: { intent: string }) {
  return (
    <>
      {intent && (
        <p className="rounded-md border border-primary/25 bg-primary/5 px-3 py-2 text-xs text-muted-foreground" data-testid="team-note">
          <span className="font-medium text-primary">Team</span> · ZELK will assemble {announcedTeamSize(intent)} personas for this project
          based on your intent. You can add more from the bench anytime.
        </p>
      )}
      <p className="rounded-md border border-border bg-card/40 px-3 py-2 text-xs text-muted-foreground">
        <span className="font-medium text-foreground">Harnesses</span> · The new factory starts on the ZELK pool and any local sources
        available to the team.
      </p>
    </>
  );
}
