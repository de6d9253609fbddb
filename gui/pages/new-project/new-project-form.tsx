// The New Project form, the dashboard's `new-project` panel: name, intent, description and
// style; the team is planned on the page, the daemon creates the project and the window
// opens it.

import { useRef, useState, type FormEvent } from "react";
import { failureText, fetchRoute } from "../../core/api";
import { controlRoomActions, useOwnerName, useOwnerTitle } from "../../core/store";
import { Button, ErrorNote, Eyebrow, type PanelViewProps } from "../../core/ui";
import { getInstallId } from "../../core/planning/first-work";
import { ProjectOpener, VALUES_CHANGED_NOTE, windowEffects, type OpenProjectCalls } from "../../core/planning/open-project";
import { DEFAULT_STYLE } from "./choices";
import { buildNewProjectBody, canSubmit, type NewProjectForm as FormValues } from "./new-project-body";
import { NewProjectFields } from "./new-project-fields";
import { NewProjectNotes } from "./new-project-notes";

export const CREATE_FAILED = "Project creation failed.";

const post = (body: unknown) => ({ method: "POST", body: JSON.stringify(body) });

export interface NewProjectFormProps extends Partial<PanelViewProps> {
  /** The window's effects of opening the new project (tests replace them). */
  effects?: Pick<OpenProjectCalls, "dispatchWindowEvent" | "loadRoot">;
}

export function NewProjectForm({ effects = windowEffects }: NewProjectFormProps) {
  const ownerName = useOwnerName();
  const ownerTitle = useOwnerTitle();
  const [form, setForm] = useState<FormValues>({ name: "", intent: "", description: "", style: DEFAULT_STYLE });
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [note, setNote] = useState<string | null>(null);
  const opener = useRef(new ProjectOpener());
  const ready = canSubmit(form);
  const set = (patch: Partial<FormValues>) => setForm((f) => ({ ...f, ...patch }));

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (busy || !ready) return;
    setBusy(true);
    setError(null);
    try {
      const values = JSON.stringify([form, ownerName, ownerTitle]);
      await opener.current.open(values, () => buildNewProjectBody(form, { name: ownerName, title: ownerTitle }, getInstallId()), {
        create: (body) => fetchRoute("project/create", post(body)),
        switchSession: (path) => fetchRoute("session/switch", post({ session_path: path })),
        valuesChanged: () => setNote(VALUES_CHANGED_NOTE),
        ...effects,
      });
    } catch (failure) {
      setError(failureText(failure, CREATE_FAILED));
      setBusy(false);
    }
  };

  return (
    <div className="h-full overflow-y-auto p-6" data-testid="new-project-form">
      <form className="mx-auto flex max-w-xl flex-col gap-5" onSubmit={submit}>
        <header>
          <Eyebrow>New Project</Eyebrow>
          <h2 className="mt-1 text-[20px] font-medium">Start something new</h2>
          <p className="mt-1 text-[13px] leading-relaxed text-muted-foreground">
            Same setup as your first project, just faster. ZELK builds your team based on what you're working on.
          </p>
        </header>

        <NewProjectFields form={form} onChange={set} />

        <NewProjectNotes intent={form.intent} />

        {note && (
          <p role="status" className="rounded-md border border-border bg-card/40 px-3 py-2 text-xs text-muted-foreground">
            {note}
          </p>
        )}
        <ErrorNote text={error} />

        <div className="flex justify-end gap-2">
          <Button
            size="bare"
            disabledLook="faded"
            disabled={busy}
            className="rounded-md px-4 py-2 text-sm"
            onClick={() => controlRoomActions.setCenterPanel({ kind: "home" })}
          >
            Cancel
          </Button>
          <button
            type="submit"
            disabled={!ready || busy}
            className="rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground disabled:opacity-50"
          >
            {busy ? "Creating..." : "Create Project"}
          </button>
        </div>
      </form>
    </div>
  );
}
