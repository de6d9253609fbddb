import { AvatarGrid } from "../steps/avatar-grid";
import { DEVELOPER_POSTURES } from "../steps/catalogue";
import { ModelStrip } from "../steps/model-strip";
import { StepFrame, type StepNav } from "../steps/step-frame";
import { TextField } from "../steps/text-field";
import { TitledCards } from "../steps/titled-cards";
import { mergeClassNames } from "../wizard/kit";
import type { WizardAction } from "../wizard/reducer";
import type { WizardState } from "../wizard/state";
import { connectedLabel, type ConnectionsAction, type ConnectionsStepState } from "./connections";
import { ProviderCatalogue } from "./provider-catalogue";

export interface ConnectionsStepProps {
  state: WizardState;
  dispatch(action: WizardAction): void;
  nav: StepNav;
  step: ConnectionsStepState;
  stepDispatch(action: ConnectionsAction): void;
  petCare: boolean;
}

function planningButton(props: ConnectionsStepProps, extraDisabled: boolean) {
  return {
    continueDisabled: props.state.planning || extraDisabled,
    continueLabel: props.state.planning ? "Building team" : "Continue",
    note: props.state.planningError,
  };
}

const PROOF_CARDS = [
  ["The pain", "You are the router, memory, verifier, status board, and escalation path."],
  ["The risk", "Agents do not need to be malicious to become unsafe. They only have to keep working after they drift."],
  ["The ZELK layer", "ZELK is not an orchestrator and does not put another LLM coordinator in the middle."],
  ["ULVEK", "ULVEK is the trust layer for autonomous systems. It watches drift, loops, proof gaps, and scope movement."],
] as const;

const NOT_LIST = [
  "Not another agent builder",
  "Not a cloud service",
  "Not a wrapper around one model",
  "Not a chatbot",
  "Not another LLM coordinator",
];

function DeveloperLane(props: ConnectionsStepProps) {
  const { state, dispatch } = props;
  const ready = state.projectName.trim() !== "" && state.userName.trim() !== "" && state.intentDetail.trim() !== "";
  const posture = state.operatingStyle ?? "peer";
  return (
    <StepFrame
      eyebrow="Developer fast lane"
      title="Connect the stack. Stop being the runtime."
      subhead="Bring the repo, the tools, the keys, and the work description. ZELK gives the agents a shared project layer so your tokens go to actual work."
      nav={props.nav}
      {...planningButton(props, !ready)}
    >
      <button type="button" className="wz-dev-offramp" onClick={() => dispatch({ type: "backToGuided" })}>
        Not the developer path? Use guided setup instead.
      </button>
      <div className="wz-dev-trust-card">
        <div className="wz-dev-trust-kicker">Not another coordinator</div>
        <p className="wz-dev-trust-body">
          Roles, memory, handoffs, status, operator control, and trust signals live in ZELK's operating layer.
        </p>
        <ul className="wz-dev-not-list">
          {NOT_LIST.map((t) => (
            <li key={t}>{t}</li>
          ))}
        </ul>
      </div>
      <div className="wz-dev-proof-panel">
        <TitledCards cards={PROOF_CARDS} cardClassName="wz-dev-proof-card" />
      </div>
      <div className="wz-dev-setup-panel">
        <div className="wz-dev-setup-head">
          <strong>Setup</strong> <span>Name the run and your operating posture.</span>
        </div>
        <div className="wz-dev-pain-strip">
          {["Router", "Memory", "Verifier", "Status board", "Escalation path", "Coordination layer"].map((t) => (
            <span key={t}>{t}</span>
          ))}
        </div>
        <div className="wz-dev-profile-fields with-avatar">
          <div className="wz-dev-profile-main">
            <TextField
              className="wz-dev-profile-field"
              label="Project name"
              placeholder="zelk-control-room"
              value={state.projectName}
              onChange={(text) => dispatch({ type: "setProjectName", text })}
            />
            <TextField
              className="wz-dev-profile-field"
              label="Your name"
              value={state.userName}
              onChange={(text) => dispatch({ type: "setUserName", text })}
            />
          </div>
          <div className="wz-dev-avatar-picker">
            <AvatarGrid state={state} dispatch={dispatch} />
          </div>
        </div>
        <label className="wz-dev-work-field">
          <span className="wz-field-label">Tell ZELK what you are working on</span>
          <textarea
            className="wz-textarea"
            rows={4}
            value={state.intentDetail}
            placeholder="Paste the repo goal, issue, PRD, bug, app idea, backlog, or agent work you want ZELK to organize. A few rough sentences are enough."
            onChange={(e) => dispatch({ type: "setDetail", text: e.target.value })}
          />
        </label>
      </div>
      <div className="wz-dev-section-label">How do you want to sit in the run?</div>
      <div className="wz-dev-persona-grid expanded" role="radiogroup" aria-label="How do you want to sit in the run?">
        {DEVELOPER_POSTURES.map((p) => (
          <button
            key={p.id}
            type="button"
            role="radio"
            aria-checked={posture === p.id}
            className={mergeClassNames("wz-dev-persona-card", posture === p.id && "selected")}
            onClick={() => dispatch({ type: "setStyle", style: p.id })}
          >
            <span className="wz-dev-persona-radio" aria-hidden="true" />
            <span className="wz-dev-persona-copy">
              <span className="wz-dev-persona-title">{p.title}</span>
              <span className="wz-dev-persona-tag">{p.tag}</span>
              <span className="wz-dev-persona-body">{p.text}</span>
            </span>
          </button>
        ))}
      </div>
      <div className="wz-dev-stack-panel">
        <div className="wz-dev-stack-head">
          <strong>Connect stack</strong>
          <span className="wz-dev-stack-count">{state.connections.connectedCount} connected</span>
        </div>
        <p className="wz-dev-stack-copy">
          Select the models, coding tools, frameworks, self-hosted runtimes, and cloud platforms that belong in this ZELK run. Cursor,
          Claude Code, ChatGPT/OpenAI, Gemini, n8n, and Ollama/LM Studio can participate in the same organization.
        </p>
        <div className="wz-dev-stack-strip">
          {["Keys stay on this machine", "Self-hosted tools work without keys", "Skills attach to the agents that can use them"].map(
            (t) => (
              <span key={t}>{t}</span>
            ),
          )}
        </div>
        <ProviderCatalogue state={props.step} dispatch={props.stepDispatch} />
      </div>
    </StepFrame>
  );
}

function OptionalImport(props: ConnectionsStepProps) {
  const { petCare, step, stepDispatch, state } = props;
  return (
    <StepFrame
      eyebrow="Start / Optional import"
      title={petCare ? "Did you already write anything about this?" : "Already started this somewhere?"}
      subhead={
        petCare
          ? "If you have notes or a ChatGPT or Claude chat, you can bring it later. You can also just keep going."
          : "ZELK can start with what you wrote. If you already have notes, docs, or a ChatGPT or Claude conversation about this, mark it here and keep going."
      }
      nav={props.nav}
      {...planningButton(props, false)}
    >
      <div className="wz-model-pool">
        <div className="wz-model-kicker">{petCare ? "ZELK chooses" : "ZELK chooses first"}</div>
        <div className="wz-model-title">{petCare ? "ZELK will pick the helpers." : "You do not need to pick models here."}</div>
        <p className="wz-model-text">
          {petCare
            ? "You do not have to choose tools right now. ZELK will use what it needs to get started."
            : "ZELK selects the setup intelligence needed to shape the team and first tasks. Your own tools can be added later."}
        </p>
        <ModelStrip />
      </div>
      <button
        type="button"
        className={mergeClassNames("wz-btn wz-btn-secondary", step.startedOpen && "selected")}
        aria-expanded={step.startedOpen}
        onClick={() => stepDispatch({ type: "toggleStarted" })}
      >
        I already started somewhere
        <span className="wz-field-optional">
          {petCare ? "Notes or AI chats can come with you later." : "Notes, docs, files, or AI conversations can come with you."}
        </span>
      </button>
      {step.startedOpen ? (
        <div className="wz-beginner-guide-grid">
          {[
            ["AI conversation", "ChatGPT, Claude, Gemini, or another thread where you already worked through the idea."],
            ["Notes or docs", "A rough plan, checklist, doc, email, spreadsheet, or anything you already wrote down."],
            ["Project files", "A folder, draft, website, design, repo, or existing material ZELK should understand later."],
          ].map(([t, d]) => (
            <div key={t} className="wz-beginner-guide-card">
              <strong>{t}</strong>
              <p>{d}</p>
            </div>
          ))}
          <p className="wz-bottom-note">
            {petCare
              ? "Keep going now. ZELK will start from what you already typed."
              : "Keep going now. ZELK will start the team from what you already typed, then the dashboard can bring in existing work without making this setup feel heavy."}
          </p>
        </div>
      ) : null}
      <div className="wz-field-label">Advanced</div>
      <button
        type="button"
        className="wz-btn wz-btn-secondary"
        aria-expanded={step.advancedOpen}
        onClick={() => stepDispatch({ type: "toggleAdvanced" })}
      >
        Advanced: keys or tools <span className="wz-field-optional">Optional. Most people skip this now.</span>
      </button>
      {step.advancedOpen ? (
        <div className="wz-dev-deep-panel">
          <div className="wz-dev-deep-title">Optional keys and tools</div>
          <p className="wz-dev-deep-body">
            If you already know what accounts or tools you want ZELK to use, add them here. Otherwise skip this and continue.
          </p>
          <div className="wz-dev-deep-grid">
            <div>
              <strong>Own accounts</strong>
              <p>Paste keys only if you already know you want ZELK to use your accounts first.</p>
            </div>
            <div>
              <strong>Tools later</strong>
              <p>You can connect tools after the dashboard opens. Nothing here blocks setup.</p>
            </div>
          </div>
          <div className="wz-field-label">Use your own accounts</div>
          <p className="wz-field-optional">Keys stay on this machine. Your accounts take priority when you add them.</p>
          <ProviderCatalogue state={step} dispatch={stepDispatch} />
          {state.connections.connectedCount > 0 ? (
            <div className="wz-notice mint">
              <span className="wz-notice-text">{connectedLabel(state.connections.connectedCount)}</span>
            </div>
          ) : null}
        </div>
      ) : null}
      <p className="wz-bottom-note">
        Default path: Continue with what you already wrote. ZELK will choose the setup intelligence, build the first team, and let you add
        work or tools later.
      </p>
      <p className="wz-bottom-note">Connections stay on this machine and can be changed anytime in Settings.</p>
    </StepFrame>
  );
}

export function ConnectionsStep(props: ConnectionsStepProps) {
  return props.state.intent === "developer" ? <DeveloperLane {...props} /> : <OptionalImport {...props} />;
}
