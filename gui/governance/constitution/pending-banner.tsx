// The amendment waiting for the owner's word. Docked (above the open advisor) it is one
// compact strip, so that the conversation keeps its room and the buttons stay in sight.

import { Button, mergeClassNames } from "../../core/ui";
import type { PendingAmendment } from "./records";

export interface PendingBannerProps {
  amendment: PendingAmendment;
  version: number;
  busy: boolean;
  docked?: boolean;
  onCancel(): void;
  onAuthorize(): void;
}

export function PendingBanner({ amendment, version, busy, docked = false, onCancel, onAuthorize }: PendingBannerProps) {
  return (
    <section
      aria-label="Pending Amendment"
      className={mergeClassNames(
        "border-primary/40 bg-primary/5",
        docked ? "flex shrink-0 flex-wrap items-center justify-between gap-x-4 gap-y-2 border-t px-5 py-2.5" : "rounded-xl border p-4",
      )}
    >
      <div className="min-w-0">
        <h2 className="font-mono text-[10px] uppercase tracking-[0.2em] text-primary">Pending Amendment</h2>
        <p className={mergeClassNames("daemon-text", docked ? "mt-0.5 text-xs" : "mt-1.5 text-sm")}>{amendment.description}</p>
        <p className={mergeClassNames("text-muted-foreground", docked ? "text-[11px]" : "mt-1 text-xs")}>
          This will increment the constitution to v{version + 1} and extend the hash chain. ZELK will sign the change.
        </p>
      </div>
      <div className={mergeClassNames("flex shrink-0 flex-wrap gap-2", !docked && "mt-3")}>
        <Button size="large" className="rounded-md hover:bg-muted" onClick={onCancel}>
          Cancel
        </Button>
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
