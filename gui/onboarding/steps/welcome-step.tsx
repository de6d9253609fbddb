import { Avatar, BrandLockup } from "../wizard/kit";
import { AvatarGrid } from "./avatar-grid";
import type { StepProps } from "./step-props";
import { TitledCards } from "./titled-cards";

const RAIL_CARDS = [
  ["Named agents", "Nova researches, Sage builds, Mirel keeps the run moving."],
  ["Different tools", "Claude Code, Cursor, ChatGPT/OpenAI, Gemini, n8n, Ollama, and LM Studio can participate."],
  ["Agents talk", "ZELK Live shows handoffs, waiting states, and first tasks as they happen."],
  ["Protected by ULVEK", "ULVEK watches drift, loops, and odd behavior while work stays private."],
] as const;

export function WelcomeStep({ state, dispatch, nav }: StepProps) {
  return (
    <section className="wz-welcome-screen">
      <div className="wz-bg-grid" aria-hidden="true" />
      <div className="wz-welcome-grid">
        <div className="wz-welcome-inner">
          <div className="wz-welcome-logo rise-hero rise-hero-1">
            <BrandLockup size="lg" showTagline />
          </div>
          <div className="wz-eyebrow hero rise-hero rise-hero-2">
            <span className="wz-pulse lg" aria-hidden="true" />
            Your idea starts here
          </div>
          <h1 className="wz-h1-hero rise-hero rise-hero-3">What’s your idea?</h1>
          <p className="wz-lede rise-hero rise-hero-4">
            Tell ZELK what's on your mind. ZELK starts forming the team, lines up the first tasks, and gets work moving.
          </p>
          <div className="flex flex-col gap-2 rise-hero rise-hero-5">
            <div className="flex items-center gap-3">
              <div className="wz-welcome-avatar">
                <Avatar seed={state.avatarSeed} style={state.avatarStyle} className="h-full w-full" />
              </div>
              <div className="wz-welcome-avatar-label">Choose your avatar</div>
            </div>
            <AvatarGrid state={state} dispatch={dispatch} />
          </div>
          <button type="button" className="wz-dev-signal-button rise-hero rise-hero-6" onClick={() => dispatch({ type: "developerLane" })}>
            Developer? Bring your own harness, keys, repo, or existing Codex, Claude Code, Cursor, ChatGPT, and Claude work.
          </button>
          <div className="wz-welcome-actions">
            <button type="button" className="wz-btn wz-btn-primary hero" onClick={nav.next}>
              Start building -&gt;
            </button>
            <button type="button" className="wz-btn wz-btn-ghost">
              Preview the flow
            </button>
          </div>
        </div>
        <aside className="wz-welcome-ops-rail" aria-label="ZELK Live">
          <div className="wz-rail-kicker">ZELK Live</div>
          <div className="wz-rail-message">
            <strong>Mirel / Chief of Staff</strong>
            <p>Tell me the idea. I will form the team, assign first work, and bring decisions back to you.</p>
          </div>
          <div className="wz-rail-stack">
            <TitledCards cards={RAIL_CARDS} cardClassName="wz-rail-card" />
          </div>
        </aside>
      </div>
    </section>
  );
}
