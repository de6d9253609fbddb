// The New Project form, the dashboard's `new-project` panel: name, intent, description and
// style; the team is planned on the page, the daemon creates the project and the window
// opens it.

import { useRef, useState, type FormEvent } from "react";
import { failureText, fetchRoute } from "../../core/api";
import { controlRoomActions, useOwnerName, useOwnerTitle } from "../../core/store";
import { cn, ErrorNote, Eyebrow, type PanelViewProps } from "../../core/ui";
import { getInstallId } from "../../onboarding/first-work";
import { ProjectOpener, VALUES_CHANGED_NOTE, windowEffects, type OpenProjectCalls } from "../../onboarding/open-project";
import { announcedTeamSize, DEFAULT_STYLE, INTENT_PROMPT, OPERATING_STYLES, PROJECT_INTENTS } from "./choices";
import { buildNewProjectBody, canSubmit, type NewProjectForm as FormValues } from "./new-project-body";

export const CREATE_FAILED = "Project creation failed.";

const post = (body: unknown) => ({ method: "POST", body: JSON.stringify(body) });
const FIELD = "w-full rounded-md border border-border bg-background px-3 py-2 text-sm outline-none focus:border-primary/60";
const LABEL = "block text-xs font-medium text-foreground";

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

        <label className="flex flex-col gap-1.5">
          <span className={LABEL}>Project name</span>
          <input
            autoFocus
            className={FIELD}
            value={form.name}
            placeholder="e.g. Marketing site, Mobile app, Q3 campaign"
            onChange={(e) => set({ name: e.target.value })}
          />
        </label>

        <label className="flex flex-col gap-1.5">
          <span className={LABEL}>What would you like to work on?</span>
          <select className={FIELD} value={form.intent} onChange={(e) => set({ intent: e.target.value })}>
            <option value="" disabled>
              {INTENT_PROMPT}
            </option>
            {PROJECT_INTENTS.map((i) => (
              <option key={i.id} value={i.id}>
                {i.label}
              </option>
            ))}
          </select>
        </label>

        <label className="flex flex-col gap-1.5">
          <span className={LABEL}>
            Tell us more <span className="font-normal text-muted-foreground">optional</span>
          </span>
          <textarea
            rows={2}
            className={cn(FIELD, "resize-y")}
            value={form.description}
            placeholder="A short description so your team knows the mission"
            onChange={(e) => set({ description: e.target.value })}
          />
        </label>

        <label className="flex flex-col gap-1.5">
          <span className={LABEL}>How do you like to work?</span>
          <select className={FIELD} value={form.style} onChange={(e) => set({ style: e.target.value })}>
            {OPERATING_STYLES.map((s) => (
              <option key={s.id} value={s.id}>
                {s.label}
              </option>
            ))}
          </select>
        </label>

        {form.intent && (
          <p className="rounded-md border border-primary/25 bg-primary/5 px-3 py-2 text-xs text-muted-foreground" data-testid="team-note">
            <span className="font-medium text-primary">Team</span> · ZELK will assemble {announcedTeamSize(form.intent)} personas for this
            project based on your intent. You can add more from the bench anytime.
          </p>
        )}
        <p className="rounded-md border border-border bg-card/40 px-3 py-2 text-xs text-muted-foreground">
          <span className="font-medium text-foreground">Harnesses</span> · The new factory starts on the ZELK pool and any local sources
          available to the team.
        </p>

        {note && (
          <p role="status" className="rounded-md border border-border bg-card/40 px-3 py-2 text-xs text-muted-foreground">
            {note}
          </p>
        )}
        <ErrorNote text={error} />

        <div className="flex justify-end gap-2">
          <button
            type="button"
            disabled={busy}
            className="rounded-md border border-border px-4 py-2 text-sm hover:bg-secondary disabled:opacity-50"
            onClick={() => controlRoomActions.setCenterPanel({ kind: "home" })}
          >
            Cancel
          </button>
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
