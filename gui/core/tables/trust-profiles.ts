// One trust profile per persona, read by the dashboard's panels, the trust centre and the
// health board: copied from the trust band when it carries profiles, else derived from the
// dashboard's own drift poll.

import { buildSignalBars, reporterIdOf, type SignalBar } from "./drift";
import { classifyAgentHealth, healthFromDriftScore, type HealthState } from "./health";
import type { DriftSweepEntry } from "./types";
import type { AuditEntry, ControlRoomSettings, Persona, TrustProfileRecord, UlvekBand } from "../store/records";

export interface AgentTrustProfile {
  roleCode: string;
  agentId?: string;
  totalObservations: number | null;
  behavioralBaseline: number | null;
  scopeAdherence: number | null;
  contextWindowPct: number | null;
  signedActions: number;
  hashVerifications: number;
  peerReportsReceived: number;
  peerReportsFiled: number;
  activeAlerts: number;
  status: HealthState | (string & {});
  signals: SignalBar[] | unknown[];
}

export interface TrustInputs {
  personas: readonly Persona[];
  ulvek: UlvekBand;
  settings: ControlRoomSettings;
  audit: readonly AuditEntry[];
  agentIdByRoleCode: Readonly<Record<string, string>>;
  sweepByAgentId: ReadonlyMap<string, DriftSweepEntry>;
  sweepEntries: readonly DriftSweepEntry[];
}

/** The band's profile (already read into its types), with its missing figures as not known. */
/** The profile of an agent nothing has been read about yet: no metrics, nothing counted, no signals. */
export function unreadProfile(roleCode: string, status: AgentTrustProfile["status"]): AgentTrustProfile {
  return {
    roleCode,
    totalObservations: null,
    behavioralBaseline: null,
    scopeAdherence: null,
    contextWindowPct: null,
    signedActions: 0,
    hashVerifications: 0,
    peerReportsReceived: 0,
    peerReportsFiled: 0,
    activeAlerts: 0,
    status,
    signals: [],
  };
}

function copyBandProfile(profile: TrustProfileRecord, persona: Persona, settings: ControlRoomSettings): AgentTrustProfile {
  return {
    roleCode: profile.roleCode,
    agentId: profile.agentId,
    totalObservations: profile.totalObservations ?? null,
    behavioralBaseline: profile.behavioralBaseline ?? null,
    scopeAdherence: profile.scopeAdherence ?? null,
    contextWindowPct: profile.contextWindowPct ?? null,
    signedActions: profile.signedActions ?? 0,
    hashVerifications: profile.hashVerifications ?? 0,
    peerReportsReceived: profile.peerReportsReceived ?? 0,
    peerReportsFiled: profile.peerReportsFiled ?? 0,
    activeAlerts: profile.activeAlerts ?? 0,
    status: profile.status ?? classifyAgentHealth(persona, undefined, settings),
    signals: profile.signals ?? [],
  };
}

function fromBand(persona: Persona, profiles: readonly TrustProfileRecord[], settings: ControlRoomSettings): AgentTrustProfile {
  const found = profiles.find((p) => p.roleCode === persona.roleCode);
  if (found) return copyBandProfile(found, persona, settings);
  return unreadProfile(persona.roleCode, classifyAgentHealth(persona, undefined, settings));
}

function fromPoll(persona: Persona, inputs: TrustInputs): AgentTrustProfile {
  const agentId = inputs.agentIdByRoleCode[persona.roleCode];
  const entry = agentId ? inputs.sweepByAgentId.get(agentId) : undefined;
  const score = entry?.ulvekScore;
  const status = classifyAgentHealth(persona, entry, inputs.settings);
  const critical = entry?.criticalCount ?? (entry?.shouldTransition === true ? 1 : 0);
  const signed = inputs.audit.filter((a) => a.byRoleCode === persona.roleCode && !!a.signature).length;
  const filed = agentId
    ? inputs.sweepEntries.reduce((n, e) => n + (e.recentReports ?? []).filter((r) => reporterIdOf(r) === agentId).length, 0)
    : 0;
  // The daemon's score is a drift fraction (0-1), the same reading as the health rule's.
  const baseline = typeof score?.score === "number" && Number.isFinite(score.score) ? healthFromDriftScore(score.score) : null;
  return {
    roleCode: persona.roleCode,
    agentId,
    totalObservations: score ? (score.receiptCount ?? null) : null,
    behavioralBaseline: baseline,
    scopeAdherence: null,
    contextWindowPct: null,
    signedActions: signed,
    hashVerifications: signed,
    peerReportsReceived: entry?.recentReports?.length ?? 0,
    peerReportsFiled: filed,
    activeAlerts: status === "critical" || status === "alert" ? critical : 0,
    status,
    signals: buildSignalBars(score),
  };
}

export function buildTrustProfiles(inputs: TrustInputs): AgentTrustProfile[] {
  const profiles = inputs.ulvek.profiles;
  if (Array.isArray(profiles) && profiles.length > 0) {
    return inputs.personas.map((persona) => fromBand(persona, profiles, inputs.settings));
  }
  return inputs.personas.map((persona) => fromPoll(persona, inputs));
}

export function byRoleCode(profiles: readonly AgentTrustProfile[]): Map<string, AgentTrustProfile> {
  return new Map(profiles.map((p) => [p.roleCode, p]));
}
