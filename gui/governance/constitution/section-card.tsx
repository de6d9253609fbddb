// The frame of one section of the constitution, and the small rows its cards are made of.

import { Lock } from "lucide-react";
import type { ReactNode } from "react";
import { Button, mergeClassNames } from "../../core/ui";

export interface LockedReason {
  text: string;
  open: boolean;
  onToggle(): void;
}

export interface SectionCardProps {
  title: string;
  description: string;
  /** A locked card says "System" and explains, on request, why it cannot be changed. */
  locked?: LockedReason;
  className?: string;
  children?: ReactNode;
}

export function SectionCard({ title, description, locked, className, children }: SectionCardProps) {
  return (
    <section aria-label={title} className={mergeClassNames("min-w-0 rounded-xl border border-border/60 bg-card/40 p-4", className)}>
      <header className="flex items-center justify-between gap-3">
        <h2 className="text-sm font-medium">{title}</h2>
        {locked && (
          <span className="inline-flex items-center gap-1 rounded-full border border-border/60 px-2 py-0.5 font-mono text-[10px] uppercase tracking-wider text-muted-foreground">
            <Lock className="size-3" aria-hidden />
            System
          </span>
        )}
      </header>
      <p className="mt-1 text-xs leading-relaxed text-muted-foreground">{description}</p>
      <div className="mt-3 space-y-1.5">{children}</div>
      {locked && (
        <div className="mt-3">
          <Button variant="link" size="text" aria-expanded={locked.open} onClick={locked.onToggle}>
            {locked.open ? "Hide explanation" : "Why can't I change this?"}
          </Button>
          {locked.open && <p className="mt-2 whitespace-pre-line text-xs leading-relaxed text-muted-foreground">{locked.text}</p>}
        </div>
      )}
    </section>
  );
}

export function FieldRow({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex min-h-7 items-center justify-between gap-3 text-xs">
      <span className="min-w-0 text-muted-foreground">{label}</span>
      <span className="daemon-text text-right">{children}</span>
    </div>
  );
}

export function Chips({ label, items }: { label: string; items: readonly string[] }) {
  return (
    <div className="pt-1 text-xs">
      <div className="text-muted-foreground">{label}</div>
      <ul className="mt-1.5 flex flex-wrap gap-1.5">
        {items.map((item) => (
          <li key={item} className="rounded-md border border-border/60 bg-background/60 px-1.5 py-0.5 font-mono text-[11px]">
            {item}
          </li>
        ))}
      </ul>
    </div>
  );
}

export function Note({ children }: { children: ReactNode }) {
  return <p className="mt-2 rounded-md bg-muted/40 px-2.5 py-2 text-[11px] leading-relaxed text-muted-foreground">{children}</p>;
}
