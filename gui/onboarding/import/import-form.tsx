import { ErrorNote } from "../../core/ui";
import type { ImportForm } from "./screening";
import type { ImportScreenState } from "./use-import-screen";

const FIELDS: readonly [key: keyof ImportForm, label: string, placeholder: string][] = [
  ["sourcePath", "Source path", "/path/to/session-or-project"],
  ["sourceHarness", "Harness", "Claude, Cursor, ChatGPT"],
  ["intendedTitle", "Intended role", "Research Analyst"],
  ["roleSlug", "Role slug", "research-analyst"],
  ["intendedRoleCode", "Role code", "[RA]"],
];

export function ImportFormCard({ screen }: { screen: ImportScreenState }) {
  const ready = screen.form.sourcePath.trim() !== "";
  return (
    <form
      className="flex flex-col gap-4"
      onSubmit={(e) => {
        e.preventDefault();
        screen.run();
      }}
    >
      <h1 className="text-[22px] font-medium">Run an ZELK import screen.</h1>
      <p className="text-sm leading-relaxed text-muted-foreground">
        Point ZELK at an existing local session or project folder. ZELK will scan the work, check lane fit, and stage the CEO decision.
      </p>
      <div className="grid gap-3 sm:grid-cols-2">
        {FIELDS.map(([key, label, placeholder]) => (
          <label key={key} className={key === "sourcePath" ? "flex flex-col gap-1.5 sm:col-span-2" : "flex flex-col gap-1.5"}>
            <span className="text-xs font-medium">{label}</span>
            <input
              className="w-full min-w-0 rounded-md border border-border bg-background px-3 py-2 text-sm outline-none focus:border-primary/60"
              placeholder={placeholder}
              value={screen.form[key]}
              onChange={(e) => screen.setField({ [key]: e.target.value })}
            />
          </label>
        ))}
      </div>
      <button
        type="submit"
        disabled={!ready || screen.screening}
        className="self-start rounded-md bg-primary px-4 py-2 text-sm font-medium text-primary-foreground disabled:opacity-50"
      >
        {screen.screening ? "Screening..." : "Run ZELK screen"}
      </button>
      <ErrorNote text={screen.error} />
    </form>
  );
}
