import { briefChips, briefTexts, briefTiles, heardSummary, showsHeardSummary } from "./brief";
import { StepFrame } from "./step-frame";
import type { StepProps } from "./step-props";

export function TellUsMoreStep({ state, dispatch, nav }: StepProps) {
  const developer = state.intent === "developer";
  const texts = briefTexts(state.intent, state.intentDetail);
  return (
    <StepFrame eyebrow="Start / Add detail" title={texts.title} subhead={texts.subhead} nav={nav}>
      {showsHeardSummary(state.intent, state.intentDetail) ? (
        <div className="wz-brief-summary">
          <div className="wz-field-label">What ZELK heard</div>
          <p>{heardSummary(state.intentDetail, state.userTitle)}</p>
        </div>
      ) : null}
      <div className="wz-field">
        <textarea
          className="wz-textarea"
          rows={10}
          aria-label="Project description"
          placeholder={texts.placeholder}
          value={state.intentDetail}
          onChange={(e) => dispatch({ type: "setDetail", text: e.target.value })}
        />
        <div className="wz-char-meta">
          <span>No perfect prompt needed. Plain language works.</span>
          <span>{state.intentDetail.length} / no limit</span>
        </div>
      </div>
      <div className="wz-stats-row">
        {briefTiles(state.intentDetail, state.userTitle).map((tile) => (
          <div key={tile.label} className="wz-stat-card">
            <div className="wz-stat-label">{tile.label}</div>
            <div className="wz-stat-value">{tile.value}</div>
          </div>
        ))}
      </div>
      <div className="wz-artifact-strip">
        {briefChips(state.intentDetail, state.userTitle, developer).map((chip) => (
          <span key={chip} className="wz-artifact-chip">
            {chip}
          </span>
        ))}
      </div>
      {developer ? (
        <div className="wz-dev-skills-panel">
          <div className="wz-dev-skills-header">Skills</div>
          <p className="wz-dev-skills-copy">Connected tools are shown here and matched to each agent's job description.</p>
          <div className="wz-dev-skills-grid">
            {["Connected tools", "Matched to the JD", "Visible in Skills"].map((t) => (
              <span key={t}>{t}</span>
            ))}
          </div>
        </div>
      ) : null}
    </StepFrame>
  );
}
