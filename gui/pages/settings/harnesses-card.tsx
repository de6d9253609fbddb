// "Harnesses": the harnesses in use with the owner's own keys, and the further sources.

import { ChevronDown } from "lucide-react";
import { useMemo, useState } from "react";
import { usePersonas } from "../../core/store";
import { Button, mergeClassNames, ErrorNote } from "../../core/ui";
import { HarnessCard } from "./harness-card";
import type { HarnessEntry } from "./harness-catalogue";
import { activeEntries, activeHarnessIds, availableCount, harnessState, harnessSummary, moreSources } from "./harness-values";
import { SettingsSection } from "./settings-kit";
import type { HarnessKeys } from "./use-harness-keys";

export interface HarnessesCardProps {
  keys: HarnessKeys;
  error: string | null;
  onOpenBench(): void;
  onOpenHelp(): void;
}

export function HarnessesCard({ keys, error, onOpenBench, onOpenHelp }: HarnessesCardProps) {
  const personas = usePersonas();
  const active = useMemo(() => activeHarnessIds(personas, keys.saved), [personas, keys.saved]);
  const [openField, setOpenField] = useState<string | null>(null);
  const [typed, setTyped] = useState("");
  const [moreOpen, setMoreOpen] = useState(false);

  const card = (entry: HarnessEntry, inUse: boolean) => (
    <HarnessCard
      key={entry.id}
      entry={entry}
      state={harnessState(entry, inUse, keys.saved)}
      fieldOpen={openField === entry.id}
      typed={typed}
      onType={setTyped}
      onOpenField={() => {
        setTyped("");
        setOpenField(entry.id);
      }}
      onCloseField={() => setOpenField(null)}
      onSave={() =>
        void keys.save(entry, typed).then((saved) => {
          if (!saved) return;
          setOpenField(null);
          setTyped("");
        })
      }
      onRemove={() => void keys.remove(entry)}
      onScan={onOpenBench}
    />
  );
  const grid = "grid gap-2 [grid-template-columns:repeat(auto-fill,minmax(220px,1fr))]";

  return (
    <SettingsSection title="Harnesses" className="lg:col-span-2">
      <p className="text-sm" data-testid="harness-summary">
        {harnessSummary(active.size, Object.keys(keys.saved).length)}
      </p>
      <p className="text-xs leading-relaxed text-muted-foreground">
        By default, connected sources run through ZELK's free credit pool. Add your own API keys anytime — your key takes priority and
        ZELK's pool becomes the fallback. You can remove your key to switch back. If you get rate-limited, top up credits or connect at
        least two of your own sources to keep working.
      </p>
      <ErrorNote text={error} />
      <ul className={grid} aria-label="Harnesses in use">
        {activeEntries(active).map((entry) => card(entry, true))}
      </ul>
      <Button
        size="bare"
        aria-expanded={moreOpen}
        className="flex items-center justify-between rounded-md px-3 py-2 text-left text-sm"
        onClick={() => setMoreOpen((o) => !o)}
      >
        <span>Connect more sources</span>
        <span className="flex items-center gap-1 text-xs text-muted-foreground">
          {availableCount(active)} available
          <ChevronDown className={mergeClassNames("h-3.5 w-3.5 transition-transform", moreOpen && "rotate-180")} aria-hidden="true" />
        </span>
      </Button>
      {moreOpen && (
        <div className="flex flex-col gap-3">
          {moreSources(active).map((group) => (
            <div key={group.label} className="flex flex-col gap-2">
              <h3 className="font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground">{group.label}</h3>
              <ul className={grid}>{group.entries.map((entry) => card(entry, false))}</ul>
            </div>
          ))}
          <div className="flex items-center justify-between rounded-md border border-dashed border-border px-3 py-2 text-sm">
            <span className="text-muted-foreground">Don't see yours?</span>
            <Button variant="link" size="text" onClick={onOpenHelp}>
              Request a harness →
            </Button>
          </div>
        </div>
      )}
    </SettingsSection>
  );
}
