// The overview's top strip: the layer's name, the organisation's health (a way into the
// health view), the team's counts, the critical button and the scanning mark.

import { ShieldCheck } from "lucide-react";
import { HEALTH_TEXT_CLASS, HEALTH_TONE_WORD } from "../../core/tables/team-health";
import { Button, mergeClassNames, StatusDot } from "../../core/ui";
import type { TrustData } from "./use-trust-data";

export function OverviewHeader({ data }: { data: TrustData }) {
  const { orgHealth, orgTone, critical } = data;
  return (
    <div className="flex flex-wrap items-center gap-x-4 gap-y-2">
      <div className="flex min-w-0 flex-wrap items-baseline gap-x-2">
        <ShieldCheck className="h-4 w-4 self-center text-primary" aria-hidden="true" />
        <h2 className="text-base font-semibold tracking-tight">ULVEK</h2>
        <span className="text-xs text-muted-foreground">The Trust Layer for Autonomous Systems</span>
        <span className="text-xs text-muted-foreground" aria-hidden="true">
          ·
        </span>
        <span className="text-xs text-muted-foreground">Behavioral Intelligence</span>
      </div>
      <Button
        size="bare"
        title={`Organization Health: ${orgHealth}/100. Click for full breakdown.`}
        className="flex items-baseline gap-1.5 rounded-md border-border/60 px-2 py-1"
        onClick={() => data.openFocus("health")}
      >
        <span className={mergeClassNames("font-mono text-lg font-semibold", HEALTH_TEXT_CLASS[orgTone])} data-testid="trust-org-health">
          {orgHealth}
        </span>
        <span className="text-[10px] text-muted-foreground">org health</span>
        <span className={mergeClassNames("text-[10px]", HEALTH_TEXT_CLASS[orgTone])}>{HEALTH_TONE_WORD[orgTone]}</span>
      </Button>
      <div className="flex flex-wrap gap-x-3 font-mono text-[11px] text-muted-foreground">
        <span>{data.profiles.length.toLocaleString()} agents</span>
        <span>{data.totalObservations.toLocaleString()} obs</span>
        <span>{data.signed.toLocaleString()} signed</span>
      </div>
      {critical.length > 0 && (
        <button
          type="button"
          className="rounded-md bg-destructive/15 px-2 py-1 font-mono text-[11px] text-destructive hover:bg-destructive/25"
          onClick={() => data.openFocus("autoswap")}
        >
          {critical.length} critical
        </button>
      )}
      <span className="ml-auto flex items-center gap-1.5 font-mono text-[10px] uppercase tracking-[0.16em] text-primary">
        <StatusDot pulse />
        Scanning
      </span>
    </div>
  );
}
