// A row of pill-shaped filter chips; the chosen one is highlighted.

import { mergeClassNames } from "../../core/ui";

export interface FilterChipsProps<Id extends string> {
  label: string;
  entries: readonly { id: Id; label: string }[];
  chosen: Id;
  onChoose: (id: Id) => void;
}

export function FilterChips<Id extends string>({ label, entries, chosen, onChoose }: FilterChipsProps<Id>) {
  return (
    <div role="group" aria-label={label} className="flex flex-wrap justify-end gap-1.5">
      {entries.map((entry) => (
        <button
          key={entry.id}
          type="button"
          aria-pressed={entry.id === chosen}
          className={mergeClassNames(
            "rounded-full border px-3 py-1 text-xs transition-colors",
            entry.id === chosen
              ? "border-primary/60 bg-primary/15 text-primary"
              : "border-border text-muted-foreground hover:bg-secondary hover:text-foreground",
          )}
          onClick={() => onChoose(entry.id)}
        >
          {entry.label}
        </button>
      ))}
    </div>
  );
}
