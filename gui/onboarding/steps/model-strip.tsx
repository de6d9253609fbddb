import { STARTER_MODELS } from "./catalogue";

/** The starter models, listed twice so the strip scrolls without a seam. */
export function ModelStrip() {
  const twice = [...STARTER_MODELS, ...STARTER_MODELS];
  return (
    <div className="wz-model-rail" aria-label="Starter models">
      <div className="wz-model-track">
        {twice.map((m, i) => (
          <span key={`${m.id}-${i}`} className="wz-model-logo" aria-hidden={i >= STARTER_MODELS.length}>
            <span className="dot" style={{ background: m.color }} />
            <strong>{m.name}</strong> <span className="maker">{m.maker}</span>
          </span>
        ))}
      </div>
    </div>
  );
}
