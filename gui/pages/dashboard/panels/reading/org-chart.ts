// The reporting tree the org chart draws: the personas who report to no one, in persona
// order, each with those who report to it. Only these two levels are drawn.

import type { Persona } from "../../../../core/store/records";

export interface OrgColumn {
  head: Persona;
  reports: Persona[];
}

export function buildOrgChart(personas: readonly Persona[]): OrgColumn[] {
  return personas.filter((p) => !p.reportsTo).map((head) => ({ head, reports: personas.filter((p) => p.reportsTo === head.roleCode) }));
}
