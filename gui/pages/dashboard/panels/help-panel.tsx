// What each part of the Control Room is for.

import { HelpCircle } from "lucide-react";
import type { PanelViewProps } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { PanelShell } from "./panel-shell";
import { helpItems } from "./reading/help-items";

export function HelpPanel(_props: PanelViewProps) {
  const { ownerLabel } = useDashboardValues();
  return (
    <PanelShell testId="help-panel" icon={<HelpCircle className="h-5 w-5" aria-hidden="true" />} title="Help" subtitle="How to use ZELK">
      <p className="text-sm text-muted-foreground">Everything you see, what it does, and how to use it.</p>
      <dl className="flex flex-col gap-3">
        {helpItems(ownerLabel).map((item) => (
          <div key={item.title} className="rounded-lg border border-border/50 bg-card/30 px-3 py-2">
            <dt className="text-sm font-medium">{item.title}</dt>
            <dd className="text-xs text-muted-foreground daemon-text">{item.desc}</dd>
          </div>
        ))}
      </dl>
    </PanelShell>
  );
}
