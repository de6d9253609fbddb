// What every view of the trust centre reads: the dashboard's trust profiles and polled drift
// figures, the store's team, settings, audit and band, and the figures computed from them.

import { useMemo } from "react";
import { useAudit, useOwnerAvatarStyle, usePersonas, useSettings, useUlvek } from "../../core/store";
import type { AuditEntry, ControlRoomSettings, Persona, UlvekBand } from "../../core/store/records";
import type { AgentTrustProfile } from "../../core/tables/trust-profiles";
import { usePanelFigures, usePanelHost, type PanelFigures, type PanelHost } from "../../core/ui";
import type { TrustFocus } from "./trust-texts";
import { buildTrustFigures, type TrustFigures } from "./trust-values";

export interface TrustData extends TrustFigures {
  personas: readonly Persona[];
  personaOf: (roleCode: string | undefined) => Persona | undefined;
  settings: ControlRoomSettings;
  audit: readonly AuditEntry[];
  ulvek: UlvekBand;
  avatarStyle: string;
  profiles: readonly AgentTrustProfile[];
  dashboard: PanelHost & PanelFigures;
  /** The overview, or one focused view. */
  openFocus: (focus?: TrustFocus) => void;
  openAgent: (roleCode: string) => void;
}

export function useTrustData(): TrustData {
  const host = usePanelHost();
  const polled = usePanelFigures();
  const dashboard = useMemo(() => ({ ...host, ...polled }), [host, polled]);
  const personas = usePersonas();
  const settings = useSettings();
  const audit = useAudit();
  const ulvek = useUlvek();
  const avatarStyle = useOwnerAvatarStyle();
  const profiles = dashboard.trustProfiles;
  const figures = useMemo(() => buildTrustFigures({ personas, profiles, audit, ulvek }), [personas, profiles, audit, ulvek]);
  const byRoleCode = useMemo(() => new Map(personas.map((p) => [p.roleCode, p])), [personas]);
  const { openPanel } = dashboard;
  return {
    ...figures,
    personas,
    personaOf: (roleCode) => (roleCode ? byRoleCode.get(roleCode) : undefined),
    settings,
    audit,
    ulvek,
    avatarStyle,
    profiles,
    dashboard,
    openFocus: (focus) => openPanel(focus ? { kind: "ulvek", focus } : { kind: "ulvek" }),
    openAgent: (roleCode) => openPanel({ kind: "agent", roleCode }),
  };
}
