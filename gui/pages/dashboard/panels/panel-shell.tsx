// The frame of the dashboard's reading panels: a scrolling column with a title, an optional
// line under it and the panel's buttons on the right.

import type { ReactNode } from "react";
import { mergeClassNames } from "../../../core/ui";

export interface PanelShellProps {
  testId: string;
  title: ReactNode;
  /** The small line under the title. */
  subtitle?: ReactNode;
  icon?: ReactNode;
  /** Buttons at the head's right (back, print). */
  actions?: ReactNode;
  className?: string;
  children: ReactNode;
}

export function PanelShell({ testId, title, subtitle, icon, actions, className, children }: PanelShellProps) {
  return (
    <div className="h-full overflow-y-auto" data-testid={testId}>
      <div className={mergeClassNames("mx-auto flex max-w-4xl flex-col gap-4 p-6", className)}>
        <header className="flex flex-wrap items-start gap-3">
          {icon && <span className="mt-0.5 shrink-0 text-primary">{icon}</span>}
          <div className="min-w-0 flex-1">
            <h2 className="text-lg font-medium daemon-text">{title}</h2>
            {subtitle && <p className="text-xs text-muted-foreground daemon-text">{subtitle}</p>}
          </div>
          {actions && <div className="flex shrink-0 flex-wrap gap-2">{actions}</div>}
        </header>
        {children}
      </div>
    </div>
  );
}
