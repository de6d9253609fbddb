// The catalogue of outside services by group; a requested group or service is highlighted
// and scrolled into view.

import { Plug } from "lucide-react";
import { useEffect } from "react";
import { mergeClassNames, type PanelViewProps } from "../../../core/ui";
import { ComingSoonConnect } from "./catalogue/connect-button";
import { findScrollTarget, groupElementId, INTEGRATION_GROUPS } from "./catalogue/integration-groups";
import { ServiceIconFor } from "./catalogue/service-icon";
import { PanelShell } from "./panel-shell";

/** How long after drawing the panel the requested group is scrolled to. */
export const SCROLL_DELAY_MS = 100;

export function IntegrationsPanel({ panel }: PanelViewProps) {
  const target = findScrollTarget(panel.scrollTo);
  const targetId = target ? groupElementId(target.group.label) : undefined;

  useEffect(() => {
    if (!targetId) return;
    const timer = setTimeout(
      () => document.getElementById(targetId)?.scrollIntoView({ behavior: "smooth", block: "start" }),
      SCROLL_DELAY_MS,
    );
    return () => clearTimeout(timer);
  }, [targetId]);

  return (
    <PanelShell
      testId="integrations-panel"
      icon={<Plug className="h-5 w-5" aria-hidden="true" />}
      title="Integrations"
      subtitle="Connect external tools"
    >
      <p className="text-sm text-muted-foreground">
        Give your agents access to the platforms they need. Connect once, every agent uses tools within their scope, verified by ZELK.
      </p>
      {INTEGRATION_GROUPS.map((group) => {
        const highlighted = target?.group === group;
        return (
          <section
            key={group.label}
            id={groupElementId(group.label)}
            aria-label={group.label}
            data-highlighted={highlighted || undefined}
            className={mergeClassNames(
              "scroll-mt-4 rounded-lg border p-3",
              highlighted ? "border-primary bg-primary/5" : "border-border/50 bg-card/30",
            )}
          >
            <h3 className="text-sm font-medium">{group.label}</h3>
            <p className="mb-2 text-xs text-muted-foreground">{group.desc}</p>
            <ul className="flex flex-col gap-1.5">
              {group.items.map((item) => {
                const itemHighlighted = target?.item === item.name;
                return (
                  <li
                    key={item.name}
                    data-highlighted={itemHighlighted || undefined}
                    className={mergeClassNames(
                      "flex items-start gap-3 rounded border px-2.5 py-2",
                      itemHighlighted ? "border-primary bg-primary/10" : "border-border/40",
                    )}
                  >
                    <ServiceIconFor name={item.name} className="mt-0.5" />
                    <span className="min-w-0 flex-1">
                      <span className="flex flex-wrap items-center gap-2 text-xs font-medium">
                        {item.name}
                        {item.tag && (
                          <span className="rounded-full border border-border/60 px-1.5 text-[10px] font-normal text-muted-foreground">
                            {item.tag}
                          </span>
                        )}
                      </span>
                      <span className="block text-[11px] text-muted-foreground">{item.desc}</span>
                    </span>
                    <ComingSoonConnect />
                  </li>
                );
              })}
            </ul>
          </section>
        );
      })}
    </PanelShell>
  );
}
