// The reporting tree the org chart draws: the personas who report to no one, in persona
// order, each with those who report to it. Only these two levels are drawn.

import type { Persona } from "../../../../core/store/records";

export interface OrgColumn {
  head: Persona;
  reports: Persona[];
}

export function buildOrgChart(personas: readonly Persona[]): OrgColumn[] {
  // Those who report to each role code, gathered in one pass (a team without a chief has as
  // many heads as personas).
  const reportsTo = new Map<string | undefined, Persona[]>();
  for (const p of personas) {
    const reports = reportsTo.get(p.reportsTo);
    if (reports) reports.push(p);
    else reportsTo.set(p.reportsTo, [p]);
  }
  return personas.filter((p) => !p.reportsTo).map((head) => ({ head, reports: [...(reportsTo.get(head.roleCode) ?? [])] }));
}
