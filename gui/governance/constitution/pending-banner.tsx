import type { PendingAmendment } from "./records";

export interface PendingBannerProps {
  amendment: PendingAmendment;
  version: number;
  busy: boolean;
  onCancel(): void;
  onAuthorize(): void;
}

export function PendingBanner({ amendment, version, busy, onCancel, onAuthorize }: PendingBannerProps) {
  return (
    <section aria-label="Pending Amendment" className="rounded-xl border border-primary/40 bg-primary/5 p-4">
      <h2 className="font-mono text-[10px] uppercase tracking-[0.2em] text-primary">Pending Amendment</h2>
      <p className="mt-1.5 text-sm">{amendment.description}</p>
      <p className="mt-1 text-xs text-muted-foreground">
        This will increment the constitution to v{version + 1} and extend the hash chain. ZELK will sign the change.
      </p>
      <div className="mt-3 flex flex-wrap gap-2">
        <button type="button" className="rounded-md border border-border px-3 py-1.5 text-xs hover:bg-muted" onClick={onCancel}>
          Cancel
        </button>
        <button
          type="button"
          disabled={busy}
          className="rounded-md bg-primary px-3 py-1.5 text-xs font-medium text-primary-foreground hover:bg-primary/90 disabled:opacity-50"
          onClick={onAuthorize}
        >
          Authorize Amendment
        </button>
      </div>
    </section>
  );
}
