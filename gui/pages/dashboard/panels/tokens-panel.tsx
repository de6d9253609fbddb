// The model-token ledger: overhead against team work, purposes, harnesses, model choices and
// the latest receipts, from the dashboard's 30-second read of `model/usage`.

import { Coins } from "lucide-react";
import { storeSelectors, useProject, useStore } from "../../../core/store";
import type { PanelViewProps } from "../../../core/ui";
import { useDashboardPolled } from "../dashboard-context";
import { PanelShell } from "./panel-shell";
import { BucketList } from "./usage/bucket-list";
import { ModelChoices } from "./usage/model-choices";
import { ModelReceipts } from "./usage/model-receipts";
import { UsageBlock } from "./usage/usage-block";
import { buildUsageView, USAGE_TEXTS } from "./usage/usage-values";

export function TokensPanel(_props: PanelViewProps) {
  const { usageReport } = useDashboardPolled();
  const project = useProject();
  const nowMs = useStore(storeSelectors.nowMs);
  const view = buildUsageView(usageReport, nowMs);
  return (
    <PanelShell
      testId="tokens-panel"
      icon={<Coins className="h-5 w-5" aria-hidden="true" />}
      title="Token Usage"
      subtitle={
        <>
          Model token ledger for <bdi>{project.name}</bdi>
        </>
      }
    >
      <p className="flex flex-wrap gap-x-4 gap-y-1 text-xs text-muted-foreground" data-testid="usage-header">
        {view.header.map((line) => (
          <span key={line}>{line}</span>
        ))}
      </p>
      <ul className="grid gap-2 [grid-template-columns:repeat(auto-fill,minmax(9.5rem,1fr))]" aria-label="Usage figures">
        {view.tiles.map((tile) => (
          <li key={tile.label} className="rounded-lg border border-border/50 bg-card/30 p-3">
            <p className="text-[10px] uppercase tracking-wide text-muted-foreground">{tile.label}</p>
            <p className="font-mono text-lg">{tile.value}</p>
            <p className="text-[11px] text-muted-foreground">{tile.detail}</p>
          </li>
        ))}
      </ul>
      <div className="grid gap-3 md:grid-cols-2">
        <BucketList title="Purpose ledger" rows={view.purposes} empty={USAGE_TEXTS.noPurposes} />
        <BucketList title="Harness usage" rows={view.providers} empty={USAGE_TEXTS.noProviders} />
      </div>
      <ModelChoices count={view.decisionCount} rows={view.decisions} />
      <ModelReceipts count={view.recordCount} rows={view.records} />
      <UsageBlock title="Token attribution model">
        <p className="text-xs text-muted-foreground">{USAGE_TEXTS.attribution}</p>
      </UsageBlock>
      <UsageBlock title="Ledger notes">
        <dl className="grid grid-cols-[auto_1fr] gap-x-4 gap-y-1 text-xs">
          {view.notes.map(([label, value]) => (
            <div key={label} className="contents">
              <dt className="text-muted-foreground">{label}</dt>
              <dd className="font-mono">{value}</dd>
            </div>
          ))}
        </dl>
        {view.extraNotes.map((note, i) => (
          <p key={i} className="mt-1 text-[11px] text-muted-foreground daemon-text" dir="auto">
            {note}
          </p>
        ))}
      </UsageBlock>
    </PanelShell>
  );
}
