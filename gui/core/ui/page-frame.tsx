import type { ReactNode } from "react";
import { mergeClassNames } from "./merge-class-names";
import { Eyebrow } from "./eyebrow";
import { StatusDot } from "./status-dot";

export interface PageFrameProps {
  eyebrow: string;
  title: string;
  subtitle?: ReactNode;
  actions?: ReactNode;
  children?: ReactNode;
  className?: string;
}

export function PageFrame({ eyebrow, title, subtitle, actions, children, className }: PageFrameProps) {
  return (
    // The scroll padding keeps what is scrolled into view (a focused field, a found control)
    // clear of the sticky header.
    <div className={mergeClassNames("h-full overflow-y-auto scroll-pt-32", className)}>
      <header className="page-frame-header sticky top-0 z-10 flex flex-wrap items-end justify-between gap-4 border-b border-border/30 bg-background px-5 py-6">
        <div className="min-w-[min(100%,28rem)] flex-1">
          <Eyebrow>{eyebrow}</Eyebrow>
          <h1 className="mt-1 text-[20px] font-medium leading-tight text-balance daemon-text">{title}</h1>
          {subtitle && <p className="mt-1 text-[13px] leading-relaxed text-muted-foreground daemon-text">{subtitle}</p>}
        </div>
        {actions && <div className="flex min-w-0 max-w-full items-end gap-2">{actions}</div>}
      </header>
      <div className="p-6">{children}</div>
    </div>
  );
}

/** The frame of a page whose code is still loading: the same header box, with a loading line. */
export function PageLoading() {
  return (
    <div className="h-full overflow-y-auto" data-testid="page-loading">
      <header className="border-b border-border/30 bg-background px-5 py-6">
        <Eyebrow>{"// ZELK"}</Eyebrow>
        <p role="status" className="mt-1 flex items-center gap-2 text-[13px] leading-relaxed text-muted-foreground">
          <StatusDot pulse size={6} />
          Loading the page…
        </p>
      </header>
    </div>
  );
}
