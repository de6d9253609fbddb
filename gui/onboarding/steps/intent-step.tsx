import { needsBeginnerGuide } from "../../core/planning/planner";
import { mergeClassNames } from "../wizard/kit";
import { GRID_INTENT_COUNT, INTENTS } from "./catalogue";
import { StepFrame } from "./step-frame";
import type { StepProps } from "./step-props";

export function IntentStep({ state, dispatch, nav }: StepProps) {
  const freeText = state.intent === "other" ? state.intentDetail : "";
  const compact = needsBeginnerGuide(freeText, "");
  const canContinue = Boolean(state.intent) || freeText.trim() !== "";
  return (
    <StepFrame
      eyebrow="Start / Pick one"
      title="What do you want to build today?"
      subhead="Pick the closest path. It can be rough. ZELK will shape the team as you add details."
      nav={nav}
      continueDisabled={!canContinue}
    >
      <div className="wz-category-grid">
        {INTENTS.slice(0, GRID_INTENT_COUNT).map((intent) => {
          const Icon = intent.icon;
          const selected = state.intent === intent.id;
          return (
            <button
              key={intent.id}
              type="button"
              aria-pressed={selected}
              className={mergeClassNames("wz-category", selected && "selected")}
              onClick={() => dispatch({ type: "chooseIntent", intent: intent.id })}
            >
              <span className="wz-cat-icon">
                <Icon size={18} aria-hidden="true" />
              </span>
              <span className="wz-cat-name">{intent.name}</span>
              <span className="wz-cat-desc">{intent.description}</span>
            </button>
          );
        })}
      </div>
      <div className={mergeClassNames("wz-freeform-intent", state.intent === "other" && "selected")}>
        <div className="wz-freeform-intent-head">
          <span className="wz-freeform-intent-title">Not sure?</span>
          <span className="wz-freeform-intent-copy">
            Tell ZELK what's on your mind. A few rough sentences are enough, and ZELK will help carry it forward.
          </span>
        </div>
        <textarea
          className="wz-textarea"
          rows={3}
          aria-label="Not sure?"
          placeholder="Example: I want to start a dog-walking business in my neighborhood this summer and need help finding my first clients."
          value={freeText}
          onChange={(e) => dispatch({ type: "setFreeText", text: e.target.value })}
        />
      </div>
      <button
        type="button"
        className={mergeClassNames("wz-dev-lane", compact && "compact")}
        onClick={() => dispatch({ type: "developerLane" })}
      >
        <span className="wz-dev-lane-kicker">Developer fast lane</span>
        <span className="wz-dev-lane-title">
          {compact ? "Building with code or bringing repos?" : "Bring your tools, models, keys, skills, and active agent work."}
        </span>
        {compact ? null : (
          <>
            <span className="wz-dev-lane-text">
              Import Claude Code, Codex, Cursor, OpenAI, Gemini, Ollama, LM Studio, LangGraph, n8n, and more into one ZELK organization.
            </span>
            <span className="wz-dev-lane-tags">
              {["Harnesses", "Models", "Work", "Skills"].map((t) => (
                <span key={t}>{t}</span>
              ))}
            </span>
          </>
        )}
      </button>
    </StepFrame>
  );
}
