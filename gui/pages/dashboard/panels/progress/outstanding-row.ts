// How an outstanding task reads in job progress: a blocker card, when one waits on the task,
// takes the place of its ETA and its owner the place of the assignee.

import type { BlockerCard } from "../../../../core/operating/types";
import type { CenterPanel, Persona } from "../../../../core/store/records";
import { getTaskEta } from "../../../../core/tables/tasks";
import type { ProgressRow } from "../../computed";

export interface OutstandingView {
  after?: string;
  persona?: Persona;
  name?: string;
  detail?: string;
  opens: CenterPanel;
}

export function outstandingView(row: ProgressRow, card: BlockerCard | undefined, personas: readonly Persona[]): OutstandingView {
  const after = card ? card.title : getTaskEta(row.task);
  const owner = card?.ownerRoleCode ? personas.find((p) => p.roleCode === card.ownerRoleCode) : undefined;
  const persona = owner ?? row.persona;
  const code = card?.ownerRoleCode || persona?.roleCode;
  return {
    after,
    persona,
    name: persona ? card?.ownerName || persona.name : undefined,
    detail: persona ? `${code ?? ""} · ${persona.harness ?? ""}` : undefined,
    opens: persona ? { kind: "agent", roleCode: persona.roleCode } : { kind: "progress" },
  };
}
