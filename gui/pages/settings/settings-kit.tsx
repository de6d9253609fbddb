// The Settings page's small pieces: a section card, a labelled row, a switch and a button
// that has no action yet.

import type { ReactNode } from "react";
import { mergeClassNames, Eyebrow } from "../../core/ui";

export const NOT_AVAILABLE_TIP = "Not available in this version";

export function SettingsSection({ title, children, className }: { title: string; children: ReactNode; className?: string }) {
  return (
    <section aria-label={title} className={mergeClassNames("min-w-0 rounded-lg border border-border bg-card/40 p-4", className)}>
      <Eyebrow as="h2" className="mb-3">
        {title}
      </Eyebrow>
      <div className="flex flex-col gap-3">{children}</div>
    </section>
  );
}

export function SettingsRow({ label, children }: { label: ReactNode; children: ReactNode }) {
  return (
    <div className="flex min-w-0 items-center justify-between gap-3 text-sm">
      <span className="shrink-0 text-muted-foreground">{label}</span>
      <span className="text-right daemon-text">{children}</span>
    </div>
  );
}

export function ToggleSwitch({ label, on, onChange }: { label: string; on: boolean; onChange: (on: boolean) => void }) {
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-label={label}
      className={mergeClassNames("relative inline-flex h-5 w-9 shrink-0 rounded-full transition-colors", on ? "bg-primary" : "bg-muted")}
      onClick={() => onChange(!on)}
    >
      <span
        className={mergeClassNames("absolute top-0.5 h-4 w-4 rounded-full bg-background transition-all", on ? "left-[18px]" : "left-0.5")}
      />
    </button>
  );
}

/** A button the page shows but cannot act on yet: disabled, with a tooltip that says so. */
export function UnavailableButton({ children, className }: { children: ReactNode; className?: string }) {
  return (
    <span title={NOT_AVAILABLE_TIP} className="inline-flex">
      <button
        type="button"
        disabled
        aria-description={NOT_AVAILABLE_TIP}
        className={mergeClassNames("rounded-md border border-border px-3 py-1.5 text-xs text-muted-foreground opacity-60", className)}
      >
        {children}
      </button>
    </span>
  );
}
