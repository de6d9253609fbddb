// The reporting tree under the owner, printable.

import { Printer } from "lucide-react";
import { useOwnerAvatarSeed, useOwnerAvatarStyle, useOwnerName, usePersonas, useProject } from "../../../core/store";
import type { Persona } from "../../../core/store/records";
import { Avatar, Button, type PanelViewProps, pickStatusTone, rowKey, StatusDot } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { PanelShell } from "./panel-shell";
import { buildOrgChart } from "./reading/org-chart";

function PersonaNode({ persona, avatarStyle, onOpen }: { persona: Persona; avatarStyle: string; onOpen: () => void }) {
  const tone = pickStatusTone(persona.status);
  return (
    <button
      type="button"
      className="flex w-full items-center gap-2 rounded-lg border border-border/50 bg-card/30 px-3 py-2 text-left hover:bg-secondary"
      onClick={onOpen}
    >
      <span className="relative shrink-0">
        <Avatar seed={persona.name} style={avatarStyle} className="h-8 w-8 rounded-full bg-secondary" />
        <StatusDot
          tone={tone}
          pulse={persona.status === "drifting"}
          className="absolute -right-0.5 -bottom-0.5"
          size={8}
          label={persona.status}
        />
      </span>
      <span className="min-w-0 flex-1">
        <span className="block text-xs font-medium daemon-text">
          <bdi>{persona.name}</bdi>
        </span>
        <span className="block text-[10px] text-muted-foreground daemon-text">
          <bdi>{persona.title}</bdi>
          {persona.harness && (
            <>
              {" "}
              · <bdi>{persona.harness}</bdi>
            </>
          )}
        </span>
      </span>
    </button>
  );
}

export function OrgChartPanel(_props: PanelViewProps) {
  const { openPanel, ownerLabel } = useDashboardValues();
  const personas = usePersonas();
  const project = useProject();
  const ownerName = useOwnerName();
  const ownerSeed = useOwnerAvatarSeed();
  const avatarStyle = useOwnerAvatarStyle();
  const columns = buildOrgChart(personas);
  const heads = columns.map((column) => column.head);
  const open = (persona: Persona) => openPanel({ kind: "agent", roleCode: persona.roleCode });
  return (
    <PanelShell
      testId="orgchart-panel"
      title="Org Chart"
      subtitle={<bdi>{project.name}</bdi>}
      actions={
        <Button disabledLook="dimmed" className="flex items-center gap-1.5" onClick={() => window.print()}>
          <Printer className="h-3.5 w-3.5" aria-hidden="true" /> Print
        </Button>
      }
    >
      <div className="flex flex-col items-center gap-1" aria-label="Owner">
        <Avatar
          seed={ownerSeed || ownerLabel}
          style={avatarStyle}
          className="h-12 w-12 rounded-full border-2 border-primary bg-secondary"
        />
        <p className="text-sm font-medium">
          <bdi>{ownerName || ownerLabel}</bdi>
        </p>
        <p className="text-[11px] text-muted-foreground">CEO</p>
      </div>
      <div className="grid gap-3 [grid-template-columns:repeat(auto-fit,minmax(11rem,1fr))]">
        {columns.map((column, i) => (
          <section key={rowKey(heads, i, "roleCode")} aria-label={column.head.name} className="flex flex-col gap-2">
            <PersonaNode persona={column.head} avatarStyle={avatarStyle} onOpen={() => open(column.head)} />
            {column.reports.length > 0 && (
              <ul className="flex flex-col gap-2 border-l border-border/60 pl-3">
                {column.reports.map((report, i, all) => (
                  <li key={rowKey(all, i, "roleCode")}>
                    <PersonaNode persona={report} avatarStyle={avatarStyle} onOpen={() => open(report)} />
                  </li>
                ))}
              </ul>
            )}
          </section>
        ))}
      </div>
    </PanelShell>
  );
}
