import { SettingsSection, UnavailableButton } from "./settings-kit";

export function DataCard({ onOpenBench }: { onOpenBench(): void }) {
  return (
    <SettingsSection title="Data">
      <p className="text-xs leading-relaxed text-muted-foreground">
        Import an existing AI session — it goes through a health check before joining your org. Export your org as a signed bundle; you own
        the audit chain.
      </p>
      <div className="flex flex-wrap gap-2">
        <button
          type="button"
          className="rounded-md border border-primary/50 px-3 py-1.5 text-xs text-primary hover:bg-primary/10"
          onClick={onOpenBench}
        >
          Import Session
        </button>
        <UnavailableButton>Export Org</UnavailableButton>
      </div>
    </SettingsSection>
  );
}
