// Every change a view makes to the store: call the daemon route, re-read what changed,
// write the store. Background failures become console warnings; the awaitable actions
// reject to the view.

import { errorMessageOf } from "../api/error-message";
import { getRoute, postRoute } from "../api/request-route";
import { storeEnv } from "./environment";
import { hydrateControlRoom } from "./hydrate";
import { loadSkillAssignments } from "./loaders";
import { loadMemory } from "./memory";
import { normalizePersonas, recountToday, settingsFromHealthConfig } from "./normalizers";
import { sessionPathFor } from "./projects";
import { isRecord } from "../guards";
import { getListOf, getOr, getRead } from "./reads";
import {
  readAssumption,
  readAudit,
  readBench,
  readChannelMessage,
  readChannel,
  readDecisions,
  readLiveAgentStatuses,
  readLiveMessages,
  readPersonas,
  readRoleRecords,
  readTasks,
  readUlvekBand,
} from "./read-records";
import type { AuditEntry, AvatarStyle, CenterPanel, ControlRoomSettings, Persona } from "./records";
import { resolveRoleSlug } from "./role-slugs";
import { storeOwnerAvatar } from "./owner-avatar";
import type { ControlRoomState } from "./state";
import { getControlRoomState, setState } from "./store";

const warn = (phrase: string, error?: unknown) => storeEnv.warn(`[control-room] ${phrase}`, error);
const present = getControlRoomState;

function rereadAudit(): Promise<AuditEntry[]> {
  return getListOf("audit/sentences", readAudit, present().audit);
}

async function rereadPersonas(): Promise<Persona[]> {
  return normalizePersonas(await getListOf("personas", readPersonas, present().personas));
}

function write(patch: Partial<ControlRoomState>, recount = false): void {
  setState((s) => (recount ? recountToday({ ...s, ...patch }) : { ...s, ...patch }));
}

function ownerLabel(state: ControlRoomState): string {
  return state.ownerName.trim() || "CEO";
}

function decisionReplyText(verb: string | undefined, speaker: string, owner: string, label: string, proposal: string): string {
  switch (verb) {
    case "discuss":
      return `${speaker} logged your choice: "${label}". I filed it to the project Vault so the next handoff can use it.`;
    case "approve":
      return `${owner} approved: "${proposal}". Work is moving forward.`;
    case "pause":
      return `${owner} paused: "${proposal}". Holding this lane.`;
    case "reject":
      return `${owner} declined: "${proposal}". Adjusting course.`;
    default:
      return `${owner} chose "${label}" for "${proposal}".`;
  }
}

async function afterBenchChange(): Promise<void> {
  const [personas, bench, audit] = await Promise.all([rereadPersonas(), getListOf("bench", readBench, present().bench), rereadAudit()]);
  write({ personas, bench, audit }, true);
}

/** What became of an owner's decision: taken by the daemon, or refused with its reason. */
export type DecisionOutcome = { ok: true } | { ok: false; error: string };

function okOrReject(reply: unknown, fallback: string): void {
  const r = reply as { ok?: unknown; error?: unknown } | null;
  if (r?.ok !== true) throw new Error(typeof r?.error === "string" && r.error ? r.error : fallback);
}

export const controlRoomActions = {
  setCenterPanel(panel: CenterPanel): void {
    write({ centerPanel: panel });
  },

  setOwnerAvatar(seed: string, style: AvatarStyle): void {
    const chosen = seed || present().ownerName || "CEO";
    write({ ownerAvatarSeed: chosen, ownerAvatarStyle: style });
    storeOwnerAvatar(chosen, style);
  },

  switchProject(projectId: string): void {
    const state = present();
    const project = state.projects.find((p) => p.id === projectId);
    if (!project || project.id === state.project.id) return;
    write({ project, centerPanel: { kind: "home" } });
    const sessionPath = sessionPathFor(projectId);
    if (!sessionPath) return;
    postRoute("session/switch", { session_path: sessionPath })
      .then(() => storeEnv.reload())
      .catch((error) => {
        warn("project switch failed", error);
        return hydrateControlRoom();
      });
  },

  /**
   * Records the owner's choice. Never rejects: the outcome says whether the daemon took it, and
   * when it refused, why (so a view that showed the choice can take it back).
   */
  async respondToDecision(decisionId: string, actionId: string): Promise<DecisionOutcome> {
    const state = present();
    const decision = state.decisions.find((d) => d.id === decisionId);
    const action = decision?.actions?.find((a) => a.id === actionId);
    if (!decision || !action) return { ok: true };
    const persona = state.personas.find((p) => p.roleCode === decision.from);
    const speaker = persona?.name || decision.from || "Mirel";
    const owner = ownerLabel(state);
    let resolved: unknown;
    try {
      resolved = await postRoute("decisions/resolve", { decision_id: decisionId, action_id: actionId });
    } catch (error) {
      warn("decisions/resolve failed", error);
      return { ok: false, error: errorMessageOf(error, "decisions/resolve failed") };
    }
    if (!resolved || (isRecord(resolved) && Object.keys(resolved).length === 0)) return { ok: true };
    try {
      const roles = await getRead("roles", readRoleRecords);
      const slug = await resolveRoleSlug(decision.from ?? "");
      const role = roles.find((r) => r.role_slug === slug);
      if (role?.current_agent_id) {
        const lines = [`${owner} chose: ${action.label}.`, `Decision: ${decision.proposal}`];
        if (decision.context) lines.push(`Context: ${decision.context}`);
        await postRoute("canon/add", {
          role_slug: slug,
          type: "decision",
          content: lines.join("\n"),
          agent_id: role.current_agent_id,
          drift_score: 0,
          tags: ["ceo-direction", "inbox-choice"],
        }).catch((error) => warn("decision memory write failed", error));
      }
      await postRoute("channel/post", {
        kind: "escalation",
        category: "decision",
        from_role_slug: slug,
        from_name: speaker,
        from_title: persona?.title || "Chief of Staff",
        content: decisionReplyText(action.verb, speaker, owner, action.label ?? "", decision.proposal ?? ""),
      }).catch((error) => warn("decision channel/post failed", error));
      const now = present();
      const [decisions, tasks, personas, channel, audit, memory] = await Promise.all([
        getListOf("decisions", readDecisions, now.decisions),
        getListOf("tasks", readTasks, now.tasks),
        rereadPersonas(),
        getListOf("channel", readChannel, now.channel),
        rereadAudit(),
        loadMemory(roles).catch(() => now.memory),
      ]);
      write({ decisions, tasks, personas, channel, audit, memory }, true);
    } catch (error) {
      warn("decisions/resolve failed", error);
    }
    return { ok: true };
  },

  toggleSkillAssignment(skillId: string, roleCode: string): void {
    const state = present();
    const skill = state.skills.find((s) => s.id === skillId);
    const persona = state.personas.find((p) => p.roleCode === roleCode);
    if (!skill || !persona || skill.harness !== persona.harness) return;
    const assigned = state.skillAssignments.some((a) => a.skillId === skillId && a.roleCode === roleCode);
    void (async () => {
      try {
        const slug = await resolveRoleSlug(roleCode);
        if (assigned) await postRoute("skills/revoke", { role_slug: slug, skill_id: skillId });
        else await postRoute("skills/assign", { role_slug: slug, name: skill.name, source_harness: skill.harness });
        const [skillAssignments, audit] = await Promise.all([loadSkillAssignments(), rereadAudit()]);
        write({ skillAssignments, audit });
      } catch (error) {
        warn(assigned ? "skills/revoke failed" : "skills/assign failed", error);
      }
    })();
  },

  updateSettings(patch: Partial<ControlRoomSettings>): void {
    const next = { ...present().settings, ...patch };
    const requests: Promise<unknown>[] = [];
    if ("swapThreshold" in patch || "alertThreshold" in patch) {
      requests.push(
        postRoute("health/set_thresholds", { alert_threshold: next.alertThreshold / 100, swap_threshold: next.swapThreshold / 100 }),
      );
    }
    if ("pauseAutoSwap" in patch) requests.push(postRoute("health/set_swap_mode", { auto_swap: !next.pauseAutoSwap }));
    setState((s) => ({ ...s, settings: { ...s.settings, ...patch } }));
    if (requests.length === 0) return;
    Promise.all(requests)
      .then(async () => {
        const config = await getOr<unknown>("health/config", null);
        const audit = await rereadAudit();
        setState((s) => ({ ...s, settings: settingsFromHealthConfig(config, s.settings), audit }));
      })
      .catch(async (error) => {
        warn("health settings update failed", error);
        try {
          const config = await getRoute<unknown>("health/config");
          setState((s) => ({ ...s, settings: settingsFromHealthConfig(config, s.settings) }));
        } catch {
          // the local values stay until the next update
        }
      });
  },

  /**
   * Awaitable, so that the kill switch can say "paused" only once the daemon has paused:
   * a failure is warned about and rejects to the view.
   */
  async pauseSession(): Promise<void> {
    try {
      await postRoute("pause", {});
    } catch (error) {
      warn("session pause failed", error);
      throw error;
    }
    write({ audit: await rereadAudit() });
  },

  forceSwapAgent(agentId: string): void {
    if (!agentId) return;
    void (async () => {
      try {
        await postRoute("health/force_swap", { agent_id: agentId });
        const s = present();
        const [personas, ulvek, audit, liveMessages, liveAgentStatuses] = await Promise.all([
          rereadPersonas(),
          getOr<unknown>("ulvek/band", undefined, isRecord).then((raw) => (raw === undefined ? s.ulvek : readUlvekBand(raw))),
          rereadAudit(),
          getListOf("live/recent", readLiveMessages, s.liveMessages),
          getListOf("live/agents_status", readLiveAgentStatuses, s.liveAgentStatuses),
        ]);
        write({ personas, ulvek, audit, liveMessages, liveAgentStatuses }, true);
      } catch (error) {
        warn("health/force_swap failed", error);
      }
    })();
  },

  renamePersona(roleCode: string, name: string): void {
    const displayName = name.trim();
    if (!displayName) return;
    void (async () => {
      try {
        const slug = await resolveRoleSlug(roleCode);
        await postRoute("roles/rename", { role_slug: slug, display_name: displayName });
        const [personas, audit] = await Promise.all([rereadPersonas(), rereadAudit()]);
        write({ personas, audit }, true);
      } catch (error) {
        warn("roles/rename failed", error);
      }
    })();
  },

  messagePersona(roleCode: string, text: string): void {
    const s = present();
    postRoute<unknown>("channel/post", {
      kind: "escalation",
      category: "general",
      from_role_slug: "owner",
      from_name: s.ownerName,
      from_title: s.ownerTitle,
      content: `\u2192 @${roleCode}: ${text}`,
    })
      .then((message) => {
        const read = readChannelMessage(message);
        if (read) setState((st) => ({ ...st, channel: [read, ...st.channel] }));
      })
      .catch((error) => warn("channel/post failed", error));
  },

  messageTeam(text: string): void {
    postRoute<{ channelMessages?: unknown; liveMessages?: unknown } | null>("messages/route", { target: "team", content: text })
      .then((reply) => {
        const channelMessages = readChannel(reply?.channelMessages);
        const liveMessages = readLiveMessages(reply?.liveMessages);
        const ids = new Set(channelMessages.map((m) => m.id));
        setState((s) => ({
          ...s,
          channel: [...channelMessages, ...s.channel.filter((m) => !ids.has(m.id))],
          liveMessages: liveMessages.length > 0 ? liveMessages : s.liveMessages,
        }));
      })
      .catch((error) => {
        warn("messages/route failed", error);
        controlRoomActions.messagePersona("[COS]", text);
      });
  },

  async scanBench(sourcePath?: string): Promise<unknown[]> {
    const reply = await postRoute<{ staged?: unknown; errors?: unknown } | null>(
      "bench/scan",
      sourcePath ? { source_path: sourcePath } : {},
    );
    write({ bench: await getListOf("bench", readBench, present().bench) });
    if (Array.isArray(reply?.errors) && reply.errors.length > 0) warn("bench scan warnings", reply.errors);
    return Array.isArray(reply?.staged) ? reply.staged : [];
  },

  /** Without a role name the daemon keeps the bench entry's own title. */
  async assignBenchedAgent(benchId: string, roleName?: string): Promise<void> {
    const body = roleName === undefined ? { bench_id: benchId } : { bench_id: benchId, role_name: roleName };
    okOrReject(await postRoute("bench/assign", body), "Bench assignment failed");
    await afterBenchChange();
  },

  async benchTeamMember(roleCode: string, reason: string): Promise<void> {
    const slug = await resolveRoleSlug(roleCode);
    okOrReject(await postRoute("bench/deactivate", { role_slug: slug, reason }), "Bench transfer failed");
    await afterBenchChange();
  },

  async reviewAssumption(assumptionId: string, status: string, ownerNote: string): Promise<void> {
    const raw = await postRoute<unknown>("acp/assumptions/review", { assumption_id: assumptionId, status, owner_note: ownerNote });
    const reply = isRecord(raw) && Object.keys(raw).length > 0 ? readAssumption(raw) : undefined;
    if (reply) {
      setState((s) => ({ ...s, assumptions: s.assumptions.map((a) => (a.id === assumptionId ? reply : a)) }));
    }
  },

  tickClock(): void {
    write({ nowMs: storeEnv.now() });
  },
};

export type ControlRoomActions = typeof controlRoomActions;
