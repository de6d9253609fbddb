import { mergeClassNames } from "../../core/ui";
import { complianceBadge, complianceState, formatMinutesAgo } from "./derive";
import type { ComplianceSummary, ConstitutionMeta } from "./records";

const BADGE_TONE = {
  green: "border-primary/40 bg-primary/10 text-primary",
  yellow: "border-yellow-500/40 bg-yellow-500/10 text-yellow-400",
  red: "border-destructive/40 bg-destructive/10 text-destructive",
} as const;

export interface ConstitutionHeaderProps {
  projectName: string;
  meta: ConstitutionMeta;
  compliance: ComplianceSummary;
  boundCount: number;
  now: number;
}

export function ConstitutionHeader({ projectName, meta, compliance, boundCount, now }: ConstitutionHeaderProps) {
  return (
    <header className="page-frame-header sticky top-0 z-10 flex flex-wrap items-end justify-between gap-3 border-b border-border/30 bg-background px-5 py-5">
      <div className="min-w-0">
        <h1 className="text-[20px] font-medium leading-tight">Constitution</h1>
        <p className="mt-0.5 text-[13px] text-muted-foreground daemon-text">
          <bdi>{projectName}</bdi>
        </p>
        <p className="mt-2 flex flex-wrap gap-x-3 gap-y-1 font-mono text-[11px] text-muted-foreground" data-testid="constitution-stats">
          <span className="text-foreground">v{meta.version}</span>
          <span>{meta.amendments} amendments</span>
          <span>{boundCount} bound</span>
          <span>{compliance.passRate}% pass</span>
          <span>signed {formatMinutesAgo(meta.signedAt, now)}</span>
        </p>
      </div>
      <span
        data-testid="compliance-badge"
        className={mergeClassNames(
          "shrink-0 rounded-full border px-2.5 py-0.5 font-mono text-[11px]",
          BADGE_TONE[complianceState(compliance)],
        )}
      >
        {complianceBadge(compliance)}
      </span>
    </header>
  );
}
