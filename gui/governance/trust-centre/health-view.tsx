// Focus "health": how the organisation's score is made, the team's groups and every agent's
// figures in one table.

import { HEALTH_TEXT_CLASS, HEALTH_TONE_WORD } from "../../core/tables/team-health";
import { mergeClassNames } from "../../core/ui";
import { FocusHeader } from "./focus-header";
import { HealthTable } from "./health-table";
import { HEALTH_CLOSING, healthNote } from "./trust-texts";
import { TrustNote } from "./trust-note";
import { healthGroupsOf } from "./trust-values";
import type { TrustData } from "./use-trust-data";

export function HealthView({ data }: { data: TrustData }) {
  const groups = healthGroupsOf(data.profiles);
  const counts = [
    ["Healthy", groups.healthy, "text-primary"],
    ["Watching", groups.watching, "text-orange-400"],
    ["Critical", groups.critical, "text-destructive"],
  ] as const;
  return (
    <>
      <FocusHeader
        title={`Organization Health: ${data.orgHealth}`}
        subtitle={`Average across ${data.personas.length} agents`}
        onBack={() => data.openFocus()}
      />
      <TrustNote question="How is the health score calculated?">{healthNote(data.settings)}</TrustNote>
      <div className="flex flex-wrap items-end gap-6">
        <div>
          <div className={mergeClassNames("font-mono text-5xl font-semibold", HEALTH_TEXT_CLASS[data.orgTone])}>{data.orgHealth}</div>
          <div className={mergeClassNames("text-xs", HEALTH_TEXT_CLASS[data.orgTone])}>{HEALTH_TONE_WORD[data.orgTone]}</div>
        </div>
        {counts.map(([label, n, tone]) => (
          <div key={label}>
            <div className={mergeClassNames("font-mono text-xl", tone)}>{n}</div>
            <div className="text-[11px] text-muted-foreground">{label}</div>
          </div>
        ))}
      </div>
      <section aria-label="Per-Agent Health Breakdown" className="flex flex-col gap-2">
        <h3 className="text-sm font-medium">Per-Agent Health Breakdown</h3>
        <HealthTable data={data} />
      </section>
      <p className="text-[11px] leading-relaxed text-muted-foreground">{HEALTH_CLOSING}</p>
    </>
  );
}
