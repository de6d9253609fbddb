// The overview's project context: the domain, the narrative and the first four continuity
// entries, each opening its panel.

import { memo } from "react";
import type { OperatingModel } from "../../core/operating/types";
import type { CenterPanel } from "../../core/store/records";
import { Button, Eyebrow, rowKey } from "../../core/ui";
import { continuityPanel } from "./panel-links";

export interface ProjectContextCardProps {
  context: OperatingModel["contextNarrative"];
  openPanel: (panel: CenterPanel) => void;
}

/** Drawn again only when the narrative changed (an unchanged one is the same object). */
export const ProjectContextCard = memo(function ProjectContextCard({ context, openPanel }: ProjectContextCardProps) {
  return (
    <div className="min-w-0 rounded-lg border border-border/60 bg-card/40 p-3">
      <Eyebrow className="mb-1">
        Project context <span className="daemon-text text-primary">{context.domainLabel}</span>
      </Eyebrow>
      <p className="daemon-text text-xs">{context.subtitle}</p>
      <p className="daemon-text mt-1 text-xs text-muted-foreground">
        {[context.mirelMomentum, context.strategicNote].filter(Boolean).join(" ")}
      </p>
      <div className="mt-2 flex flex-wrap gap-1.5">
        {context.continuity.slice(0, 4).map((entry, i, all) => (
          <Button
            size="small"
            className="daemon-text max-w-full text-left"
            key={rowKey(all, i, "id")}
            title={`${entry.label}: ${entry.detail}`}
            onClick={() => openPanel(continuityPanel(entry.id))}
          >
            <span className="text-muted-foreground">{entry.label}</span> {entry.value}
          </Button>
        ))}
      </div>
    </div>
  );
});
