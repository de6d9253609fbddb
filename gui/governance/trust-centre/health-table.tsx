// The per-agent health breakdown: one row per profile on the team and the team's aggregate.

import type { HealthState } from "../../core/tables/health";
import { formatMetric } from "../../core/tables/metrics";
import { HEALTH_BAR_CLASS, HEALTH_TEXT_CLASS, healthTone } from "../../core/tables/team-health";
import { Avatar, HealthBandBadge, mergeClassNames, rowKey } from "../../core/ui";
import { formatThousands, metricAveragesOf, metricTone } from "./trust-values";
import type { TrustData } from "./use-trust-data";

const COLUMNS = ["Agent", "Health", "Baseline", "Scope", "Context", "Obs", "Status"];

function HealthBar({ health }: { health: number }) {
  const tone = healthTone(health);
  return (
    <span className="flex items-center gap-2">
      <span className="h-1.5 w-16 overflow-hidden rounded-full bg-muted @max-2xl:hidden" aria-hidden="true">
        <span
          className={mergeClassNames("block h-full rounded-full", HEALTH_BAR_CLASS[tone])}
          style={{ width: `${Math.min(100, Math.max(0, health))}%` }}
        />
      </span>
      <span className={mergeClassNames("font-mono", HEALTH_TEXT_CLASS[tone])}>{health}</span>
    </span>
  );
}

export function HealthTable({ data }: { data: TrustData }) {
  const averages = metricAveragesOf(data.profiles);
  // In a narrow column (a small window beside the inbox) the bars and avatars give way and the
  // names shorten, so every column stays in view.
  const pad = "px-2 py-1.5 @max-2xl:px-1";
  const cell = mergeClassNames(pad, "whitespace-nowrap");
  return (
    <div className="@container overflow-x-auto rounded-md border border-border/50">
      <table className="w-full border-collapse text-left text-xs">
        <thead className="font-mono text-[9px] uppercase tracking-wider text-muted-foreground">
          <tr>
            {COLUMNS.map((c) => (
              <th key={c} scope="col" className={mergeClassNames(pad, "font-normal")}>
                {c}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {data.profiles.map((profile, i, all) => {
            const persona = data.personaOf(profile.roleCode);
            if (!persona) return null;
            const state = profile.status as HealthState;
            const health = typeof persona.health === "number" ? Math.round(persona.health) : 0;
            return (
              <tr
                key={rowKey(all, i, "roleCode")}
                onClick={() => data.openAgent(persona.roleCode)}
                className={mergeClassNames(
                  "cursor-pointer border-t border-border/30 hover:bg-secondary/50",
                  profile.status === "critical" && "bg-destructive/5",
                )}
              >
                <td className={pad}>
                  <button
                    type="button"
                    className="flex min-w-0 items-center gap-2 text-left"
                    onClick={() => data.openAgent(persona.roleCode)}
                  >
                    <Avatar
                      seed={persona.name}
                      style={data.avatarStyle}
                      className="h-6 w-6 shrink-0 rounded-full bg-secondary @max-2xl:hidden"
                    />
                    <span className="min-w-0">
                      <span className="block max-w-[12rem] truncate font-medium @max-2xl:max-w-[4.5rem]">
                        <bdi>{persona.name}</bdi>
                      </span>
                      <span className="block max-w-[12rem] truncate font-mono text-[10px] text-muted-foreground @max-2xl:max-w-[4.5rem]">
                        {persona.roleCode}
                        {persona.harness ? ` · ${persona.harness}` : ""}
                      </span>
                    </span>
                  </button>
                </td>
                <td className={cell}>
                  <HealthBar health={health} />
                </td>
                <td className={mergeClassNames(cell, "font-mono", metricTone("baseline", profile.behavioralBaseline))}>
                  {formatMetric(profile.behavioralBaseline)}
                </td>
                <td className={mergeClassNames(cell, "font-mono", metricTone("scope", profile.scopeAdherence))}>
                  {formatMetric(profile.scopeAdherence, "%")}
                </td>
                <td className={mergeClassNames(cell, "font-mono", metricTone("context", profile.contextWindowPct))}>
                  {formatMetric(profile.contextWindowPct, "%")}
                </td>
                <td className={mergeClassNames(cell, "font-mono")}>{formatThousands(profile.totalObservations)}</td>
                <td className={cell}>
                  <HealthBandBadge state={state} className="inline-block whitespace-nowrap" />
                </td>
              </tr>
            );
          })}
          <tr className="border-t border-border/60 bg-card/60 font-medium" aria-label="Aggregate">
            <td className={pad}>Aggregate</td>
            <td className={cell}>
              <HealthBar health={data.orgHealth} />
            </td>
            <td className={mergeClassNames(cell, "font-mono", metricTone("baseline", averages.baseline))}>
              {formatMetric(averages.baseline)}
            </td>
            <td className={mergeClassNames(cell, "font-mono", metricTone("scope", averages.scope))}>{formatMetric(averages.scope, "%")}</td>
            <td className={mergeClassNames(cell, "font-mono", metricTone("context", averages.context))}>
              {formatMetric(averages.context, "%")}
            </td>
            <td className={mergeClassNames(cell, "font-mono")}>{formatThousands(data.totalObservations)}</td>
            <td className={cell} />
          </tr>
        </tbody>
      </table>
    </div>
  );
}
