import { useEffect, useState } from "react";
import type { PlannedAgent } from "../../core/planning/records";
import { Avatar, mergeClassNames } from "../wizard/kit";
import type { AvatarStyle } from "../wizard/state";
import { StepFrame, type StepNav } from "./step-frame";
import { harnessFamily, jdSection, revealSchedule, teamSummary } from "./team-reveal";

export interface TeamProposalProps {
  nav: StepNav;
  team: readonly PlannedAgent[];
  /** No plan for the current inputs yet. */
  waitingForPlan: boolean;
  planning: boolean;
  planningError?: string;
  onRetryPlan(): void;
  firstSteps: number;
  safetyStatus: string;
  avatarStyle: AvatarStyle;
  developer: boolean;
  projectName: string;
  userName: string;
}

/** Counts the agents shown so far and whether the reveal is over. */
function useReveal(count: number, active: boolean): { shown: number; ready: boolean } {
  const [shown, setShown] = useState(0);
  const [ready, setReady] = useState(false);
  useEffect(() => {
    setShown(0);
    setReady(false);
    if (!active) return;
    const { agentAt, readyAt } = revealSchedule(count);
    const timers = agentAt.map((at, i) => setTimeout(() => setShown(i + 1), at));
    timers.push(setTimeout(() => setReady(true), readyAt));
    return () => timers.forEach(clearTimeout);
  }, [count, active]);
  return { shown, ready };
}

function AgentCard({ agent, avatarStyle, developer }: { agent: PlannedAgent; avatarStyle: AvatarStyle; developer: boolean }) {
  const summary = jdSection(agent.jd, "Role summary") ?? agent.jd;
  const context = jdSection(agent.jd, "Project context");
  return (
    <div className={mergeClassNames("wz-agent-card rise", agent.isCoS && "cos")}>
      <Avatar className="wz-agent-avatar" seed={agent.name} style={avatarStyle} />
      <div className="wz-agent-info">
        <div className="wz-agent-name-row">
          <span className="wz-agent-name">{agent.name}</span>
          <span className="wz-agent-title"> / {agent.title}</span>
          {agent.isCoS ? <span className="wz-agent-role-tag">{developer ? "Pinned Chief of Staff" : "Chief of Staff"}</span> : null}
        </div>
        <div className="wz-agent-role-tag">{agent.role}</div>
        <p className="wz-agent-jd">{summary}</p>
        {context ? <p className="wz-agent-context">Context: {context}</p> : null}
        <div className="wz-agent-meta-row">
          <span className={mergeClassNames("wz-harness-tag", harnessFamily(agent.harness))}>{agent.harness}</span>
          {developer ? (
            <>
              <button
                type="button"
                className="wz-agent-edit"
                disabled={agent.isCoS}
                title={agent.isCoS ? "Mirel is pinned" : "Remove role"}
              >
                -
              </button>
              <button type="button" className="wz-agent-edit" title="Tune role">
                Edit
              </button>
            </>
          ) : null}
        </div>
      </div>
    </div>
  );
}

export function TeamProposalStep(props: TeamProposalProps) {
  const { team, nav, developer } = props;
  const { shown, ready } = useReveal(team.length, !props.waitingForPlan);
  if (props.waitingForPlan) {
    return (
      <div className="wz-content-inner">
        <div className="wz-eyebrow">
          <span className="wz-pulse" aria-hidden="true" />
          ZELK setup
        </div>
        <h1 className="wz-h1">ZELK is forming the team.</h1>
        <p className="wz-subhead">ZELK is using what you told it to assign roles, write job descriptions, and start the first work.</p>
        {props.planningError ? <div className="wz-setup-error">{props.planningError}</div> : null}
        <div className="wz-actions-right">
          <button type="button" className="wz-btn wz-btn-ghost" onClick={nav.back}>
            Back
          </button>
          <button type="button" className="wz-btn wz-btn-primary" disabled={props.planning} onClick={props.onRetryPlan}>
            {props.planning ? "Building team" : "Try again"}
          </button>
        </div>
      </div>
    );
  }
  const s = teamSummary(team, props.firstSteps);
  const project = props.projectName.trim() || "your project";
  const name = props.userName.trim();
  return (
    <StepFrame
      eyebrow="Start / Meet the team"
      title={ready ? (name ? `${name}, meet the team.` : "Meet the team.") : `Building the team for ${project}`}
      subhead={
        ready
          ? `${developer ? "ZELK built a starting operating bench for your stack. " : "ZELK built this starting team for your project. "}${s.chiefName} keeps the team moving and brings the work back to you. ${
              developer
                ? "You can add, remove, or retune the working bench later. Mirel stays pinned because the Chief of Staff is the coordination layer."
                : "You can review the team now. ZELK can tune it later as the project gets clearer."
            }`
          : undefined
      }
      nav={nav}
      continueLabel="Start work"
    >
      {ready ? (
        <div className="wz-team-summary">
          <div className="wz-summary-stat">
            <span>Helpers</span>
            <strong>{s.helpers}</strong>
          </div>
          <div className="wz-summary-divider" />
          <div className="wz-summary-stat">
            <span>Power</span>
            <strong>Ready</strong>
          </div>
          <div className="wz-summary-divider" />
          <div className="wz-summary-stat">
            <span>First steps</span>
            <strong>{s.firstSteps}</strong>
          </div>
          <div className="wz-summary-divider" />
          <div className="wz-summary-stat">
            <span>Safety</span>
            <strong>{props.safetyStatus}</strong>
          </div>
        </div>
      ) : null}
      {ready && s.context ? (
        <div className="wz-team-context">
          <strong>Built from your brief</strong>
          <p>{s.context}</p>
        </div>
      ) : null}
      <div className="wz-team-list">
        {team.slice(0, shown).map((agent) => (
          <AgentCard key={`${agent.initials}-${agent.name}`} agent={agent} avatarStyle={props.avatarStyle} developer={developer} />
        ))}
      </div>
      {ready ? (
        <div className="wz-notice mint" role="status">
          <span className="wz-notice-text">Ready to start</span>
        </div>
      ) : (
        <div className="wz-loading-label">{`${shown} of ${team.length} assigned`}</div>
      )}
      {developer ? (
        <button type="button" className="wz-add-role">
          Add another specialist
        </button>
      ) : null}
    </StepFrame>
  );
}
