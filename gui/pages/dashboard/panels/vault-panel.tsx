// The project's shipped deliverables; a row opens the deliverable viewer.

import { Archive, FileText } from "lucide-react";
import { useProject } from "../../../core/store";
import { mergeClassNames, type PanelViewProps, rowKey } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { PanelShell } from "./panel-shell";
import { receiptBadge, vaultSummary, type BadgeTone } from "./reading/vault-values";

const BADGE: Record<BadgeTone, string> = {
  destructive: "border-destructive/40 bg-destructive/10 text-destructive",
  amber: "border-amber-500/40 bg-amber-500/10 text-amber-500",
  primary: "border-primary/40 bg-primary/10 text-primary",
};

export function VaultPanel(_props: PanelViewProps) {
  const { deliverableList, openPanel, setArtifactReturnRole } = useDashboardValues();
  const project = useProject();
  return (
    <PanelShell
      testId="vault-panel"
      icon={<Archive className="h-5 w-5" aria-hidden="true" />}
      title="Project Vault"
      subtitle={
        <>
          All deliverables for <bdi>{project.name}</bdi>
        </>
      }
    >
      <p className="text-xs text-muted-foreground" data-testid="vault-summary">
        {vaultSummary(deliverableList)}
      </p>
      {deliverableList.length === 0 ? (
        <p className="text-sm text-muted-foreground">No deliverables have shipped yet.</p>
      ) : (
        <ul className="flex flex-col gap-1.5" aria-label="Deliverables">
          {deliverableList.map((d, i, all) => {
            const badge = receiptBadge(d.receipt);
            return (
              <li key={rowKey(all, i, "taskId")}>
                <button
                  type="button"
                  className="flex w-full items-center gap-3 rounded-lg border border-border/50 bg-card/30 px-3 py-2 text-left hover:bg-secondary"
                  onClick={() => {
                    setArtifactReturnRole(null);
                    openPanel({ kind: "artifact", name: d.name });
                  }}
                >
                  <FileText className="h-4 w-4 shrink-0 text-muted-foreground" aria-hidden="true" />
                  <span className="min-w-0 flex-1">
                    <span className="block text-sm daemon-text">
                      <bdi>{d.name}</bdi>
                    </span>
                    <span className="block text-[11px] text-muted-foreground">
                      <bdi>{d.by}</bdi> · {d.time} · v1
                    </span>
                  </span>
                  <span className={mergeClassNames("shrink-0 rounded-full border px-2 py-0.5 text-[10px]", BADGE[badge.tone])}>
                    {badge.label}
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
    </PanelShell>
  );
}
