import { formatMinutesAgo } from "./derive";
import type { ComplianceSummary } from "./records";

export function ComplianceCard({ compliance, now }: { compliance: ComplianceSummary; now: number }) {
  if (compliance.violations.length === 0 && compliance.warnings.length === 0) return null;
  return (
    <section aria-label="Compliance issues" className="min-w-0 rounded-xl border border-yellow-500/30 bg-yellow-500/5 p-4 lg:col-span-2">
      <h2 className="text-sm font-medium">Compliance issues</h2>
      <ul className="mt-2 space-y-1 text-xs">
        {compliance.violations.map((text, i) => (
          <li key={`v${i}`} className="text-destructive daemon-text">
            {text}
          </li>
        ))}
        {compliance.warnings.map((text, i) => (
          <li key={`w${i}`} className="text-yellow-400 daemon-text">
            {text}
          </li>
        ))}
      </ul>
      <p className="mt-3 font-mono text-[11px] text-muted-foreground">
        {compliance.totalChecks} checks performed · {compliance.passRate}% pass rate
      </p>
      <p className="font-mono text-[11px] text-muted-foreground">checked {formatMinutesAgo(compliance.checkedAt, now)}</p>
    </section>
  );
}
