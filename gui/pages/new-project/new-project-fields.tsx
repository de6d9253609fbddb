// The New Project form's fields: the project's name, its intent, a description and the
// operating style.

import { mergeClassNames } from "../../core/ui";
import { INTENT_PROMPT, OPERATING_STYLES, PROJECT_INTENTS } from "./choices";
import type { NewProjectForm as FormValues } from "./new-project-body";

const FIELD = "w-full rounded-md border border-border bg-background px-3 py-2 text-sm outline-none focus:border-primary/60";
const LABEL = "block text-xs font-medium text-foreground";

export interface NewProjectFieldsProps {
  form: FormValues;
  onChange: (patch: Partial<FormValues>) => void;
}

export function NewProjectFields({ form, onChange: set }: NewProjectFieldsProps) {
  return (
    <>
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
          className={mergeClassNames(FIELD, "resize-y")}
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
    </>
  );
}
