import { Button } from "../../core/ui";
import { SettingsSection, UnavailableButton } from "./settings-kit";

export function DataCard({ onOpenBench }: { onOpenBench(): void }) {
  return (
    <SettingsSection title="Data">
      <p className="text-xs leading-relaxed text-muted-foreground">
        Import an existing AI session — it goes through a health check before joining your org. Export your org as a signed bundle; you own
        the audit chain.
      </p>
      <div className="flex flex-wrap gap-2">
        <Button variant="accent" size="large" className="rounded-md border-primary/50" onClick={onOpenBench}>
          Import Session
        </Button>
        <UnavailableButton>Export Org</UnavailableButton>
      </div>
    </SettingsSection>
  );
}
